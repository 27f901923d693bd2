#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/core/SystemOrder.h"

namespace engine {

// Advances every tween once per frame, after LateUpdate.
class TweenSystem : public EngineSystem {
public:
    void AfterLateUpdate() override;
    bool Busy() const override;
    int order() const override { return static_cast<int>(SystemOrder::Tweens); }
};

}  // namespace engine
