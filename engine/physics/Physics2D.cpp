/*
 * Keeps the shared gravity and a list pairing scenes with their physics worlds, all in one static
 * State. WorldFor adds a world on a scene's first request; Step, SetGravity and the awake queries
 * walk the list. Scenes are only compared by address, so an entry has to go before another scene
 * can take that address.
 */
#include "engine/physics/Physics2D.h"

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

struct State {
    Vector2 gravity{0, -9.81f * Physics2D::kUnitsPerMeter};
    // In creation order, so every run steps the worlds alike.
    std::vector<std::pair<const Scene*, std::shared_ptr<PhysicsWorld>>> worlds;
};

// Built on the first call, so it does not depend on the order in which static objects are
// initialised.
State& S() {
    static State state;
    return state;
}
const ProcessStateEntry kReset{"Physics2D", ProcessLayer::Engine, [] { S() = State{}; }};

}  // namespace

Vector2 Physics2D::gravity() {
    return S().gravity;
}

void Physics2D::SetGravity(Vector2 gravity) {
    S().gravity = gravity;
    // Each world holds its own copy of gravity, so existing ones must be told.
    for (auto& [scene, world] : S().worlds) world->SetGravity(gravity);
}

std::shared_ptr<PhysicsWorld> Physics2D::WorldFor(Scene& scene) {
    if (auto world = FindWorld(scene)) return world;
    auto world = std::make_shared<PhysicsWorld>(S().gravity);
    S().worlds.emplace_back(&scene, world);
    return world;
}

std::shared_ptr<PhysicsWorld> Physics2D::FindWorld(const Scene& scene) {
    for (auto& [s, world] : S().worlds) {
        if (s == &scene) return world;
    }
    return nullptr;
}

void Physics2D::Step(float dt) {
    const auto worlds = S().worlds;  // a step may create or drop worlds
    // The copied shared_ptrs keep a world dropped meanwhile alive until the loop ends; one added
    // meanwhile waits for the next call.
    for (auto& [scene, world] : worlds) world->Step(dt);
}

bool Physics2D::AnyAwake() {
    for (auto& [scene, world] : S().worlds)
        for (const b2Body* b = world->world().GetBodyList(); b; b = b->GetNext())
            if (b->GetType() != b2_staticBody && b->IsEnabled() && b->IsAwake()) return true;
    return false;
}

// Box2D puts new bodies at the head of its list, so within a world the newest awake body is found
// first.
std::string Physics2D::FirstAwakeName() {
    for (auto& [scene, world] : S().worlds)
        for (b2Body* b = world->world().GetBodyList(); b; b = b->GetNext())
            if (b->GetType() != b2_staticBody && b->IsEnabled() && b->IsAwake()) {
                // Moving bodies belong to a Rigidbody2D (colliders' own bodies are static).
                const auto* rb = reinterpret_cast<const Rigidbody2D*>(b->GetUserData().pointer);
                return rb ? rb->gameObject()->name() : std::string("a body");
            }
    return {};
}

void Physics2D::DropWorld(const Scene& scene) {
    std::erase_if(S().worlds, [&](const auto& entry) { return entry.first == &scene; });
}

}  // namespace engine
