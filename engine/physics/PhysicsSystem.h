#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/core/SystemOrder.h"

namespace engine {

// Steps the physics worlds in the engine's fixed step (after behaviours'
// FixedUpdate) and forgets a scene's world when the scene unloads.
class PhysicsSystem : public EngineSystem {
public:
    void FixedStep(float dt) override;
    void OnSceneUnloading(Scene& scene) override;
    bool Busy() const override;
    std::string WhyAwake() const override;
    int order() const override { return static_cast<int>(SystemOrder::Physics); }
};

}  // namespace engine
