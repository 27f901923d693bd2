#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/core/SystemOrder.h"

namespace engine {

// Moves every particle system on once per frame, after tweens and animators.
class ParticleUpdater : public EngineSystem {
public:
    void AfterLateUpdate() override;
    bool Busy() const override;
    bool AnimatesEndlessly() const override;
    std::string WhyAwake() const override;
    int order() const override { return static_cast<int>(SystemOrder::Particles); }
};

}  // namespace engine
