/*
 * Checks coroutines that a behaviour starts and the engine resumes frame by frame. StartRoutine
 * runs the body at once to its first wait and returns a handle; stepping frames of 1/60 s then
 * resumes it when the awaited condition is met. Mark logs each point reached with its frame
 * number, so the log shows both order and timing. Routines end by finishing, by being stopped, by
 * an exception, or when their object is deactivated or destroyed. The lambdas are kept in named
 * locals because a coroutine reaches its captures through the closure, which must outlive the last
 * resume.
 */
#include <gmock/gmock.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

// Has no callbacks of its own; it is there because routines are started through a behaviour.
struct Host : Behaviour {};

class RoutineTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        go = GameObject::Create("Host");
        host = go->AddComponent<Host>();
    }
    // Frame in which something happened.
    void Mark(const std::string& what) {
        log.push_back(what + "@" + std::to_string(Time::frameCount()));
    }

    GameObject* go = nullptr;
    Host* host = nullptr;
    std::vector<std::string> log;
};

// How it is used: a routine runs at once to its first wait and resumes after Update of a
// later frame.
TEST_F(RoutineTest, HowItIsUsed) {
    auto blink = [this](int times) -> Routine {
        for (int i = 0; i < times; ++i) {
            Mark("blink");
            co_await NextFrame();
        }
    };
    RoutineHandle h = host->StartRoutine(blink(2));
    EXPECT_THAT(log, ElementsAre("blink@0"));
    StepFrames(1);
    EXPECT_THAT(log, ElementsAre("blink@0", "blink@1"));
    EXPECT_FALSE(h.done());
    StepFrames(1);
    // The second blink comes in frame 1, but the routine is done only in frame 2, when it returns
    // from that last wait and leaves the loop.
    EXPECT_TRUE(h.done());
    EXPECT_FALSE(h.stopped());
}

TEST_F(RoutineTest, EachAwaitableResumesWhenDue) {
    bool flag = false;
    auto body = [&]() -> Routine {
        co_await Seconds(0.5f);
        Mark("seconds");
        co_await Until([&] { return flag; });
        Mark("until");
        co_await While([&] { return flag; });
        Mark("while");
        co_await EndOfFrame();
        Mark("end");
    };
    host->StartRoutine(body());
    StepFrames(29);  // t = 29/60 < 0.5
    EXPECT_TRUE(log.empty());
    StepFrames(1);
    EXPECT_THAT(log, ElementsAre("seconds@30"));
    // Frames 31 to 35 find the flag false. It is set before frame 36, which resumes Until; While
    // then waits on the true flag until it is cleared before frame 37.
    StepFrames(5);
    flag = true;
    StepFrames(1);
    EXPECT_EQ(log.back(), "until@36");
    flag = false;
    StepFrames(1);
    // While resumes in step 4; EndOfFrame in step 7 of the same frame.
    EXPECT_THAT(log, ElementsAre("seconds@30", "until@36", "while@37", "end@37"));
}

TEST_F(RoutineTest, SecondsFollowTimeScaleAndRealSecondsDoNot) {
    Time::SetTimeScale(0.5f);
    auto scaled = [&]() -> Routine {
        co_await Seconds(0.5f);
        Mark("scaled");
    };
    auto real = [&]() -> Routine {
        co_await RealSeconds(0.5f);
        Mark("real");
    };
    host->StartRoutine(scaled());
    host->StartRoutine(real());
    StepFrames(60);
    // At half speed 60 frames of 1/60 s add up to 0.5 s of scaled time, while real time gets there
    // in 30.
    EXPECT_THAT(log, ElementsAre("real@30", "scaled@60"));
}

TEST_F(RoutineTest, EndOfFrameRunsAfterLateUpdateAndWaitsAFrameWhenRepeated) {
    struct Late : Behaviour {
        std::vector<std::string>* log;
        void LateUpdate() override { log->push_back("late@" + std::to_string(Time::frameCount())); }
    };
    // The pointer has no initial value, so it must be set before the first frame calls LateUpdate.
    go->AddComponent<Late>()->log = &log;
    auto body = [&]() -> Routine {
        co_await EndOfFrame();
        Mark("eof");
        // Awaited from within the end-of-frame step, this must not resume in the same step, or
        // both entries would fall in frame 1.
        co_await EndOfFrame();
        Mark("eof");
    };
    host->StartRoutine(body());
    StepFrames(2);
    EXPECT_THAT(log, ElementsAre("late@1", "eof@1", "late@2", "eof@2"));
}

TEST_F(RoutineTest, NestedRoutineRunsInsideAndResumesTheParentWhenItEnds) {
    auto inner = [&](int n) -> Routine {
        for (int i = 0; i < n; ++i) {
            Mark("inner");
            co_await NextFrame();
        }
    };
    auto outer = [&]() -> Routine {
        Mark("outer-begin");
        // The inner routine starts at once, in the frame of the await. With n = 2 it logs in
        // frames 0 and 1 and returns in frame 2, where the outer one goes on without losing a
        // frame.
        co_await inner(2);
        Mark("outer-end");
        co_await inner(0);  // ends at once: no frame lost
        Mark("outer-done");
    };
    RoutineHandle h = host->StartRoutine(outer());
    StepFrames(3);
    EXPECT_THAT(log,
                ElementsAre("outer-begin@0", "inner@0", "inner@1", "outer-end@2", "outer-done@2"));
    EXPECT_TRUE(h.done());
}

TEST_F(RoutineTest, AwaitingAHandleWaitsForAnotherStartedRoutine) {
    auto worker = [&]() -> Routine {
        co_await Seconds(0.1f);
        Mark("worker");
    };
    RoutineHandle w = host->StartRoutine(worker());
    // The handle is captured by copy. The worker is due in frame 6 (0.1 s), and the waiter resumes
    // in that same frame.
    auto waiter = [&, w]() -> Routine {
        co_await w;
        Mark("waiter");
    };
    host->StartRoutine(waiter());
    StepFrames(10);
    EXPECT_THAT(log, ElementsAre("worker@6", "waiter@6"));
}

// Counts destroyed coroutine frames: as a local of a routine it goes when the routine's frame
// goes, whether the body finished or was cut off at a wait.
struct Guard {
    int* destroyed;
    ~Guard() { ++*destroyed; }
};

TEST_F(RoutineTest, StopAllRoutinesMidWaitDestroysFramesAtOnceIncludingNested) {
    int destroyed = 0;
    auto inner = [&]() -> Routine {
        Guard g{&destroyed};
        co_await Seconds(10);
        Mark("never");
    };
    auto outer = [&]() -> Routine {
        Guard g{&destroyed};
        co_await inner();
        Mark("never");
    };
    RoutineHandle h = host->StartRoutine(outer());
    StepFrames(3);
    host->StopAllRoutines();
    EXPECT_EQ(destroyed, 2);  // both frames gone now, not later
    EXPECT_TRUE(h.done());
    EXPECT_TRUE(h.stopped());
    // 700 frames are about 11.7 s, longer than the 10 s wait, so a routine left behind would have
    // logged by now.
    StepFrames(700);
    EXPECT_TRUE(log.empty());
}

TEST_F(RoutineTest, AFrameWhoseTeardownStopsAnotherDoesNotHideTheRestFromStopAll) {
    RoutineHandle second;
    struct StopOnExit {
        Host* host;
        RoutineHandle* other;
        // Runs inside StopAllRoutines, as the first frame is torn down, and so changes the set of
        // routines while it is being emptied.
        ~StopOnExit() { host->StopRoutine(*other); }
    };
    int destroyed = 0;
    auto first = [&]() -> Routine {
        StopOnExit s{host, &second};
        co_await Seconds(10);
    };
    auto other = [&]() -> Routine {
        Guard g{&destroyed};
        co_await Seconds(10);
    };
    host->StartRoutine(first());
    // The first routine already holds a pointer to this variable and reads it only at teardown, so
    // assigning it now is early enough.
    second = host->StartRoutine(other());
    host->StartRoutine(other());
    host->StopAllRoutines();
    // Only the second and third routines carry a Guard. A count of 1 would mean one was missed, 3
    // that one was destroyed twice.
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(host->routineCount(), 0u);
}

TEST_F(RoutineTest, StopRoutineEndsOnlyThatOne) {
    // The name is taken by value, so the coroutine frame owns a copy. A reference to the temporary
    // string would dangle after the first wait.
    auto loop = [&](std::string name) -> Routine {
        for (;;) {
            co_await NextFrame();
            Mark(name);
        }
    };
    RoutineHandle a = host->StartRoutine(loop("a"));
    host->StartRoutine(loop("b"));
    StepFrames(1);
    host->StopRoutine(a);
    StepFrames(1);
    EXPECT_THAT(log, ElementsAre("a@1", "b@1", "b@2"));
    EXPECT_EQ(host->routineCount(), 1u);
}

TEST_F(RoutineTest, RoutineStoppingItselfFinishesItsStepThenEnds) {
    int destroyed = 0;
    auto body = [&]() -> Routine {
        Guard g{&destroyed};
        co_await NextFrame();
        // The routine's frame is in use here, so it cannot be destroyed yet; the stop takes hold
        // at the next wait.
        host->StopAllRoutines();
        Mark("after-stop");  // the current step completes
        co_await NextFrame();
        Mark("never");
    };
    RoutineHandle h = host->StartRoutine(body());
    StepFrames(3);
    EXPECT_THAT(log, ElementsAre("after-stop@1"));
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(h.done());
}

TEST_F(RoutineTest, DeactivationEndsRoutinesButDisablingDoesNot) {
    auto loop = [&]() -> Routine {
        for (;;) {
            co_await NextFrame();
            Mark("tick");
        }
    };
    RoutineHandle h = host->StartRoutine(loop());
    host->SetEnabled(false);
    StepFrames(1);
    EXPECT_THAT(log, ElementsAre("tick@1"));
    go->SetActive(false);
    EXPECT_TRUE(h.done());
    // Activation does not bring back ended routines: two more frames add no tick.
    go->SetActive(true);
    StepFrames(2);
    EXPECT_THAT(log, ElementsAre("tick@1"));
}

TEST_F(RoutineTest, StartOnAnInactiveObjectIsRefused) {
    LogCapture capture;
    go->SetActive(false);
    auto body = [&]() -> Routine {
        Mark("ran");
        // Makes the lambda a coroutine although it has no wait.
        co_return;
    };
    RoutineHandle h = host->StartRoutine(body());
    // A refused start still gives a usable handle that reads as done, and the body does not run
    // even to its first wait.
    EXPECT_TRUE(h.done());
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "inactive"));
}

TEST_F(RoutineTest, DestructionEndsRoutinesEvenWhenARoutineDestroysItsOwner) {
    int destroyed = 0;
    Ref<Host> ref = host;
    auto body = [&]() -> Routine {
        Guard g{&destroyed};
        co_await NextFrame();
        DestroyImmediate(go);  // the owner dies under the running routine
        co_await NextFrame();
        Mark("never");
    };
    host->StartRoutine(body());
    StepFrames(3);
    EXPECT_FALSE(ref);
    // Exactly one destruction: the owner's end and the routine's own next wait must not both free
    // the frame.
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(log.empty());
}

TEST_F(RoutineTest, RoutinesStartedDuringTheStepWaitAFrame) {
    auto child = [&]() -> Routine {
        Mark("child");
        co_await NextFrame();
        Mark("child");
    };
    auto parent = [&]() -> Routine {
        co_await NextFrame();
        host->StartRoutine(child());
    };
    host->StartRoutine(parent());
    StepFrames(2);
    // The child runs to its first wait inside the parent's step in frame 1. Were it also resumed
    // in that step, both entries would read child@1.
    EXPECT_THAT(log, ElementsAre("child@1", "child@2"));
}

TEST_F(RoutineTest, ExceptionEndsTheRoutineAndPropagates) {
    auto body = []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("routine failed");
    };
    RoutineHandle h = host->StartRoutine(body());
    EXPECT_THROW(StepFrames(1), std::runtime_error);
    EXPECT_TRUE(h.done());
    // The failed routine must not be resumed: this frame has to pass without throwing.
    StepFrames(1);
}

}  // namespace
}  // namespace engine::testing
