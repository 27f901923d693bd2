#pragma once

#include <memory>
#include <string>

#include "engine/math/Types.h"

namespace engine {

class PhysicsWorld;
class Scene;

// Settings shared by every scene's physics world, and the worlds themselves.
// World units are screen pixels; Box2D sees metres at 100 units to the metre,
// so an 80-unit letter is a 0.8 m box and its speeds stay in Box2D's range.
class Physics2D {
public:
    static constexpr float kUnitsPerMeter = 100.f;
    // Seconds per physics step (the engine's fixed step).
    static constexpr float kFixedStep = 0.02f;

    // Gravity in world units per second squared; (0, -981) unless set.
    static Vector2 gravity();
    // Changes gravity for every world now and later.
    static void SetGravity(Vector2 gravity);

    // The scene's world, created on first use. Bodies keep it alive.
    static std::shared_ptr<PhysicsWorld> WorldFor(Scene& scene);
    // The scene's world if it has one (no creation).
    static std::shared_ptr<PhysicsWorld> FindWorld(const Scene& scene);
    // Steps every world once by dt seconds (the physics system calls this).
    static void Step(float dt);
    // Whether a moving body (not static, not asleep) is in some world.
    static bool AnyAwake();
    // The name of the first awake body's object ("" when none is awake).
    static std::string FirstAwakeName();
    // Forgets the scene's world; bodies still alive keep it until they go.
    static void DropWorld(const Scene& scene);
};

}  // namespace engine
