// One physics step of 30 boxes colliding in a walled area (what the letters of
// a long word do after their burst). Reports microseconds per 0.02 s step.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Systems.h"

namespace {

using namespace engine;

void Wall(Vector2 at, Vector2 size) {
    GameObject* go = GameObject::Create("Wall");
    go->transform()->SetPosition(Vector3(at.x, at.y, 0));
    auto* c = go->AddComponent<BoxCollider2D>();
    c->SetSize(size);
    c->SetBounciness(1);
    c->SetFriction(0);
}

// An 1200 × 800 box of walls with 30 letter-sized boxes flying about in it.
// With bounce and no friction (zero gravity) they never settle, so every step
// has contacts to solve; with gravity they pile up on the floor.
std::shared_ptr<PhysicsWorld> BuildArena(bool gravity) {
    ProcessState::ResetAll();
    Systems::Install();
    Random::InitState(7);
    Physics2D::SetGravity(gravity ? Vector2(0, -981) : Vector2(0, 0));
    Wall({0, -410}, {1240, 20});
    Wall({0, 410}, {1240, 20});
    Wall({-610, 0}, {20, 800});
    Wall({610, 0}, {20, 800});
    for (int i = 0; i < 30; ++i) {
        GameObject* go = GameObject::Create("Letter");
        go->transform()->SetPosition(Vector3(-500 + (i % 10) * 110, -300 + (i / 10) * 200, 0));
        auto* c = go->AddComponent<BoxCollider2D>();
        c->SetSize(Vector2(80, 80));
        c->SetBounciness(gravity ? 0.2f : 1.f);
        c->SetFriction(gravity ? 0.4f : 0.f);
        auto* rb = go->AddComponent<Rigidbody2D>();
        rb->SetVelocity(Vector2(Random::Range(-2000.f, 2000.f), Random::Range(-2000.f, 2000.f)));
    }
    return Physics2D::FindWorld(SceneManager::GetActiveScene());
}

void BM_PhysicsStep30Boxes(benchmark::State& state) {
    auto world = BuildArena(state.range(0) != 0);
    for (int i = 0; i < 50; ++i) Physics2D::Step(0.02f);  // past the first tangle
    for (auto _ : state) {
        Physics2D::Step(0.02f);
    }
    state.counters["contacts"] = world->world().GetContactCount();
    ProcessState::ResetAll();
}
BENCHMARK(BM_PhysicsStep30Boxes)->Arg(0)->Arg(1)->ArgName("gravity")->Unit(benchmark::kMicrosecond);

}  // namespace
