#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/ParticleSystem.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::EngineTest;

class ParticleSystemTest : public EngineTest {
protected:
    ParticleSystem* Make() {
        ParticleSystem* ps = GameObject::Create("Sparkles")->AddComponent<ParticleSystem>();
        ps->Stop(true);  // playOnAwake started it with the defaults
        return ps;
    }
};

// How it is used: a burst along the dock, sized by the number of slots.
TEST_F(ParticleSystemTest, BurstRespectsTheMaximumCount) {
    ParticleSystem* ps = Make();
    ps->shapeScale = Vector3(400, 20, 0);
    ps->maxParticles = 5 * 25;
    ps->rateOverTime = 600;
    ps->bursts = {{0.f, 200}, {0.5f, 200}};
    ps->startLifetime = 5;
    ps->Play();
    // The burst at time 0 is emitted by Play itself, before any step, and is cut from 200 to the
    // limit of 5 * 25 = 125.
    EXPECT_EQ(ps->particleCount(), 125);
    for (int i = 0; i < 60; ++i) {
        Engine::Step();
        ASSERT_LE(ps->particleCount(), 125);
    }
    // One second has passed, with the second burst and a rate of 600 pushing against the limit.
    // With a lifetime of 5 s nobody has died yet, so the count stays full.
    EXPECT_EQ(ps->particleCount(), 125);
    for (const auto& p : ps->particles()) {
        EXPECT_LE(std::abs(p.position.x), 200.f + 100.f * 5);  // born in the box, 1 s of flight
    }
}

TEST_F(ParticleSystemTest, RateLifetimeStopAndDuration) {
    ParticleSystem* ps = Make();
    ps->rateOverTime = 60;
    ps->startLifetime = 0.5f;
    ps->duration = 1;
    ps->looping = false;
    ps->Play();
    Engine::RunFrames(20);
    EXPECT_NEAR(ps->particleCount(), 20, 1);  // one per frame
    Engine::RunFrames(40);                    // 1 s: lifetime caps the count at ~30
    // After the first half second births and deaths balance at 60 * 0.5 = 30.
    EXPECT_NEAR(ps->particleCount(), 30, 1);
    Engine::RunFrames(2);
    EXPECT_FALSE(ps->isPlaying());  // a cycle without looping ends
    EXPECT_TRUE(ps->IsAlive());
    // The last particles live 0.5 s, or 30 frames, beyond the end of emission; one more frame sees
    // them gone.
    Engine::RunFrames(31);
    EXPECT_EQ(ps->particleCount(), 0);

    ps->looping = true;
    ps->Play();
    Engine::RunFrames(10);
    ps->Stop();
    const int left = ps->particleCount();
    EXPECT_GT(left, 0);
    Engine::Step();
    EXPECT_LE(ps->particleCount(), left);  // stopped: none born, the living live on
    ps->Stop(true);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, StartValuesAndGravity) {
    ParticleSystem* ps = Make();
    ps->rateOverTime = 0;
    ps->bursts = {{0.f, 50}};
    ps->shapeScale = Vector3(100, 50, 10);
    // Without a starting speed, any later velocity comes from gravity alone.
    ps->startSpeed = ParticleSystem::Range(0, 0);
    ps->startSize = ParticleSystem::Range(4, 8);
    ps->startColor = Color{1, 0.5f, 0, 1};
    ps->gravityModifier = 1;
    ps->Play();
    ASSERT_EQ(ps->particleCount(), 50);
    for (const auto& p : ps->particles()) {
        // No step has run since Play, so these are birth positions, at most half the box size from
        // the centre: 100 / 2 = 50 in x.
        EXPECT_LE(std::abs(p.position.x), 50.f);
        EXPECT_LE(std::abs(p.position.y), 25.f);
        EXPECT_LE(std::abs(p.position.z), 5.f);
        EXPECT_GE(p.size, 4.f);
        EXPECT_LE(p.size, 8.f);
        EXPECT_EQ(p.color, (Color{1, 0.5f, 0, 1}));
    }
    const float y0 = ps->particles()[0].position.y;
    Engine::RunFrames(30);
    EXPECT_LT(ps->particles()[0].velocity.y, -400.f);  // ~981 × 0.5 s downwards
    EXPECT_LT(ps->particles()[0].position.y, y0);
}

TEST_F(ParticleSystemTest, FallWithTheWorldsGravityAsItChanges) {
    ParticleSystem* ps = Make();
    ps->rateOverTime = 0;
    ps->bursts = {{0.f, 1}};
    ps->startSpeed = ParticleSystem::Range(0, 0);
    ps->startLifetime = ParticleSystem::Range(5);
    ps->gravityModifier = 0.5f;
    ps->Play();
    Physics2D::SetGravity(Vector2(200, 0));  // a sideways world, after the particle is born
    Engine::RunFrames(60);
    const Vector3 v = ps->particles()[0].velocity;
    EXPECT_NEAR(v.x, 100.f, 2.f);  // 200 × 0.5 for about a second
    EXPECT_NEAR(v.y, 0.f, 1e-3f);
}

}  // namespace
}  // namespace engine
