/*
 * Checks the engine's clock, its queue of main-thread tasks and its random numbers. A manual clock
 * moves 1/60 s per stepped frame unless a test sets another step, so times and fixed-step counts
 * can be worked out exactly.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThread.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

namespace engine::testing {
namespace {

class TimeTest : public EngineTest {};

TEST_F(TimeTest, ManualClockAdvancesOneSixtiethPerFrameAndOwesFixedSteps) {
    struct Counter : Behaviour {
        int fixed = 0;
        float fixedDelta = 0;
        void FixedUpdate() override {
            ++fixed;
            // Inside FixedUpdate deltaTime gives the fixed step, not the length of the frame.
            fixedDelta = Time::deltaTime();
        }
    };
    auto* c = GameObject::Create("C")->AddComponent<Counter>();
    StepFrames(61);  // Start in frame 1; frames 2..61 owe 50 steps in 1 s minus the first
    EXPECT_EQ(Time::frameCount(), 61);
    EXPECT_NEAR(Time::time(), 61.0f / 60.0f, 1e-4f);
    EXPECT_NEAR(Time::deltaTime(), 1.0f / 60.0f, 1e-6f);
    // 61 frames are about 1.0167 s, which holds 50 whole steps of 0.02 s. The first falls due in
    // frame 2, after Start, so none is missed.
    EXPECT_EQ(c->fixed, 50);
    EXPECT_FLOAT_EQ(c->fixedDelta, 0.02f);
    Time::SetTimeScale(0);
    StepFrames(10);
    EXPECT_NEAR(Time::time(), 61.0f / 60.0f, 1e-4f);
    EXPECT_NEAR(Time::unscaledTime(), 71.0f / 60.0f, 1e-4f);
    EXPECT_EQ(c->fixed, 50);
}

TEST_F(TimeTest, LongFrameIsClampedToMaximumDeltaTime) {
    clock().SetFrameStep(5.0);
    StepFrames(1);
    EXPECT_FLOAT_EQ(Time::deltaTime(), Time::maximumDeltaTime());
    // Only the game's delta is capped; real time still counts the full 5 s.
    EXPECT_NEAR(Time::realtimeSinceStartup(), 5.0f, 1e-4f);
}

TEST_F(TimeTest, MainThreadTasksRunAtTheStartOfTheNextFrame) {
    std::vector<int> ran;
    bool workerIsMain = true;
    std::thread worker([&] {
        workerIsMain = MainThread::IsMainThread();
        MainThread::Post([&] { ran.push_back(Time::frameCount()); });
    });
    // Joining first makes it safe to read what the worker wrote, and ensures its task is queued
    // before frame 1.
    worker.join();
    EXPECT_FALSE(workerIsMain);
    EXPECT_TRUE(MainThread::IsMainThread());
    EXPECT_TRUE(ran.empty());
    StepFrames(1);
    MainThread::Post([&] {
        ran.push_back(Time::frameCount());
        MainThread::Post([&] { ran.push_back(Time::frameCount()); });  // waits a frame
    });
    StepFrames(2);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

// Needs no engine fixture, since each sequence is seeded here.
TEST(RandomTest, SameSeedSameSequenceAndRangesHold) {
    Random::InitState(42);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(Random::Range(0, 10));
    Random::InitState(42);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::Range(0, 10), first[i]);
    bool sawMin = false, sawMaxMinusOne = false;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(-3, 3);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 3);  // max is excluded
        // Six values are possible, -3 to 2; over 2000 draws both ends must turn up.
        sawMin |= v == -3;
        sawMaxMinusOne |= v == 2;
        float f = Random::Range(1.5f, 2.5f);
        ASSERT_GE(f, 1.5f);
        ASSERT_LE(f, 2.5f);
    }
    EXPECT_TRUE(sawMin && sawMaxMinusOne);
    EXPECT_EQ(Random::Range(5, 5), 5);
    // An empty or reversed range gives back its first argument.
    EXPECT_EQ(Random::Range(7, 3), 7);
}

}  // namespace
}  // namespace engine::testing
