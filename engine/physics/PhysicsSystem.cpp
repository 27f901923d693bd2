/*
 * Passes the engine's step, busy and scene-unload hooks on to Physics2D, keeping no state of its
 * own.
 */
#include "engine/physics/PhysicsSystem.h"

#include "engine/physics/Physics2D.h"

namespace engine {

void PhysicsSystem::FixedStep(float dt) {
    Physics2D::Step(dt);
}

bool PhysicsSystem::Busy() const {
    return Physics2D::AnyAwake();
}

std::string PhysicsSystem::WhyAwake() const {
    const std::string name = Physics2D::FirstAwakeName();
    // An empty name stays empty instead of becoming a bare prefix.
    return name.empty() ? name : "an awake body: " + name;
}

void PhysicsSystem::OnSceneUnloading(Scene& scene) {
    Physics2D::DropWorld(scene);
}

}  // namespace engine
