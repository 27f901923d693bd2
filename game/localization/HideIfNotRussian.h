#pragma once
// Hides its object once, when it starts, unless the interface is Russian.

#include "engine/core/Behaviour.h"

namespace grovekeep {

class HideIfNotRussian : public engine::Behaviour {
public:
    void Start() override;
};

}  // namespace grovekeep
