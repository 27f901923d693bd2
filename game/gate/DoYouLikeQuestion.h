#pragma once
// Marks the like-question popup, so the exam's finale knows to wait while it is open.

#include "engine/core/Behaviour.h"

namespace grovekeep {

class DoYouLikeQuestion : public engine::Behaviour {};

}  // namespace grovekeep
