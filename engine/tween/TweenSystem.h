#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/core/SystemOrder.h"

namespace engine {

// Advances every tween once per frame, after LateUpdate.
class TweenSystem : public EngineSystem {
public:
    void AfterLateUpdate() override;
    // Tweens with an end keep frames coming; endless ones (a pulse) rest with the other
    // endless animations.
    bool Busy() const override;
    bool AnimatesEndlessly() const override;
    std::string WhyAwake() const override;
    int order() const override { return static_cast<int>(SystemOrder::Tweens); }
};

}  // namespace engine
