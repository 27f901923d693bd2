#pragma once

#include "engine/core/EngineSystem.h"

namespace engine {

// Advances every tween once per frame, after LateUpdate.
class TweenSystem : public EngineSystem {
public:
    void AfterLateUpdate() override;
};

}  // namespace engine
