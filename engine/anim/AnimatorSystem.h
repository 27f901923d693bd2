#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/core/SystemOrder.h"

namespace engine {

class Animator;

// Advances every active, enabled animator once per frame after LateUpdate
// (after the tweens), in scaled time.
class AnimatorSystem : public EngineSystem {
public:
    void AfterLateUpdate() override;
    bool Busy() const override;
    bool AnimatesEndlessly() const override;
    std::string WhyAwake() const override;
    int order() const override { return static_cast<int>(SystemOrder::Animator); }

    // Animators join at Awake and leave in their destructor.
    static void Register(Animator* animator);
    static void Unregister(Animator* animator);
};

}  // namespace engine
