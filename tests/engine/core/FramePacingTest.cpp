// Frames only on change: what keeps the loop's frames coming, what lets it sleep until
// when, and how game time moves over a sleep. On the manual clock the loop still steps
// every frame, so timed behaviour lands on the same frames as before.
#include <gmock/gmock.h>

#include <cmath>
#include <csignal>
#include <limits>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThread.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/input/InputSimulator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineTest.h"

namespace engine::testing {
namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();

// A still scene's one behaviour: a routine that waits 1.5 s, a delayed call at 2 s, and a
// quit after `quitAt` frames (counted in Update, which changes nothing on screen).
struct Resting : Behaviour {
    int routineFrame = 0, invokeFrame = 0, quitAt = 0;
    void Start() override {
        StartRoutine(Wait());
        Invoke("Late", 2.0f, [this] { invokeFrame = Time::frameCount(); });
    }
    void Update() override {
        if (quitAt > 0 && Time::frameCount() >= quitAt) Engine::RequestQuit();
    }
    Routine Wait() {
        co_await Seconds(1.5f);
        routineFrame = Time::frameCount();
    }
};

struct Host : Behaviour {};

class FramePacingTest : public EngineTest {};

TEST_F(FramePacingTest, OnTheManualClockARestingSceneRunsItsRoutineAndDelayedCallOnTheirFrames) {
    auto* resting = GameObject::Create("Resting")->AddComponent<Resting>();
    resting->quitAt = 150;
    Engine::Run();  // every frame stepped on the manual clock
    EXPECT_EQ(Time::frameCount(), 150);
    // Started in frame 1 (t = 1/60): 1.5 s and 2 s later are frames 91 and 121.
    EXPECT_EQ(resting->routineFrame, 91);
    EXPECT_EQ(resting->invokeFrame, 121);
}

TEST_F(FramePacingTest, ARestingSceneWaitsForItsNextRoutineOrDelayedCall) {
    auto* resting = GameObject::Create("Resting")->AddComponent<Resting>();
    EXPECT_EQ(Engine::SecondsUntilWork(), 0);  // its Start is still to run
    StepFrames(1);
    // Nothing moves: the next work is the routine, 1.5 s after frame 1.
    EXPECT_NEAR(Engine::SecondsUntilWork(), 1.5, 1e-4);
    StepFrames(90);
    EXPECT_EQ(resting->routineFrame, 91);
    EXPECT_NEAR(Engine::SecondsUntilWork(), 0.5, 1e-4);  // then the delayed call
    StepFrames(30);
    EXPECT_EQ(resting->invokeFrame, 121);
    EXPECT_EQ(Engine::SecondsUntilWork(), kNever);  // only an event can bring work now
}

TEST_F(FramePacingTest, GameTimeMovesOverASleepWithoutItsFrameDelta) {
    auto* resting = GameObject::Create("Resting")->AddComponent<Resting>();
    StepFrames(1);
    const double before = Time::timeAsDouble();
    // The clock's next frame delta holds the 1.5 s the loop slept and the usual 1/60 s.
    clock().SetFrameStep(1.5 + 1.0 / 60);
    Time::SkipIdle(1.5);
    StepFrames(1);
    clock().SetFrameStep(1.0 / 60);
    EXPECT_NEAR(Time::timeAsDouble() - before, 1.5 + 1.0 / 60, 1e-6);
    EXPECT_NEAR(Time::deltaTime(), 1.0 / 60, 1e-6);
    EXPECT_EQ(resting->routineFrame, 2);  // due during the sleep: runs in the first frame after
}

// What keeps frames coming (SecondsUntilWork() == 0) once the scene has started.
TEST_F(FramePacingTest, MovingThingsAndPollingWaitsKeepFramesComing) {
    struct Case {
        const char* name;
        std::function<void(GameObject*)> make;
        std::function<void(GameObject*)> settle;  // makes it still again
    };
    const std::vector<Case> cases{
        {"a tween",
         [](GameObject* go) { Tweens::Float([] { return 0.f; }, [](float) {}, 1.f, 5.f, go); },
         [](GameObject* go) { Tweens::Kill(go); }},
        {"an awake body",
         [](GameObject* go) {
             go->AddComponent<BoxCollider2D>()->SetSize({10, 10});
             go->AddComponent<Rigidbody2D>();
         },
         [](GameObject* go) { Destroy(go); }},
        {"particles", [](GameObject* go) { go->AddComponent<ParticleSystem>()->Play(); },
         [](GameObject* go) { go->GetComponent<ParticleSystem>()->Stop(true); }},
        {"a routine waiting for the next frame",
         [](GameObject* go) {
             go->AddComponent<Host>()->StartRoutine([]() -> Routine {
                 while (true) co_await NextFrame();
             }());
         },
         [](GameObject* go) { go->GetComponent<Host>()->StopAllRoutines(); }},
        {"a routine waiting for a condition",
         [](GameObject* go) {
             go->AddComponent<Host>()->StartRoutine(
                 []() -> Routine { co_await Until([] { return false; }); }());
         },
         [](GameObject* go) { go->GetComponent<Host>()->StopAllRoutines(); }},
        {"a held pointer",
         [](GameObject*) {
             InputSimulator::Press(0, {10, 10});
         },
         [](GameObject*) { InputSimulator::Release(0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ref<GameObject> go(GameObject::Create(c.name));
        StepFrames(2);
        ASSERT_EQ(Engine::SecondsUntilWork(), kNever);
        c.make(go.get());
        StepFrames(2);
        EXPECT_EQ(Engine::SecondsUntilWork(), 0);
        c.settle(go.get());
        StepFrames(2);
        EXPECT_EQ(Engine::SecondsUntilWork(), kNever);
        if (go) Destroy(go.get());
        StepFrames(1);
    }
}

TEST_F(FramePacingTest, AnAnimatorKeepsFramesComingUntilItsClipEnds) {
    auto controller = std::make_shared<AnimatorController>();
    AnimationClip clip;
    clip.length = 0.5f;
    clip.sample = [](GameObject&, float) {};
    controller->AddState("Show", clip);
    auto* animator = GameObject::Create("Animated")->AddComponent<Animator>();
    animator->SetController(controller);
    StepFrames(2);
    EXPECT_EQ(Engine::SecondsUntilWork(), 0);
    StepSeconds(0.6f);
    EXPECT_EQ(Engine::SecondsUntilWork(), kNever);
}

// Animations without an end: they keep frames coming only for a while after the last input.
struct EndlessCase {
    const char* name;
    std::function<void(GameObject*)> start;
};

class EndlessAnimationTest : public FramePacingTest,
                             public ::testing::WithParamInterface<EndlessCase> {};

TEST_P(EndlessAnimationTest, RestsAWhileAfterTheLastInput) {
    GetParam().start(GameObject::Create("Endless"));
    StepFrames(2);
    EXPECT_EQ(Engine::SecondsUntilWork(), 0);
    EXPECT_EQ(Engine::SecondsUntilWork(Engine::Endless::Ignore), kNever);
    StepSeconds(static_cast<float>(Engine::kEndlessSeconds) - 1);
    EXPECT_EQ(Engine::SecondsUntilWork(), 0);
    StepSeconds(1.1f);
    EXPECT_EQ(Engine::SecondsUntilWork(), kNever);  // nobody touched it for a while: rest
    InputSimulator::Tap(0, {5, 5});
    StepFrames(2);
    EXPECT_EQ(Engine::SecondsUntilWork(), 0);  // a tap brings it back to life
}

INSTANTIATE_TEST_SUITE_P(Kinds, EndlessAnimationTest,
                         ::testing::Values(EndlessCase{"LoopingEmitter",
                                                       [](GameObject* go) {
                                                           auto* sparkles =
                                                               go->AddComponent<ParticleSystem>();
                                                           sparkles->looping = true;
                                                           sparkles->Play();
                                                       }},
                                           EndlessCase{"EndlessTween",
                                                       [](GameObject* go) {
                                                           Tweens::Float([] { return 0.f; },
                                                                         [](float) {}, 1.f, 0.5f,
                                                                         go)
                                                               .SetLoops(-1, LoopType::Yoyo);
                                                       }}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(FramePacingTest, AWaitForAnEventRestsUntilAFramesWorkSetsIt) {
    struct Waiter : Behaviour {
        bool tapped = false, resumed = false;
        Routine Wait() {
            co_await UntilEvent([this] { return tapped; });
            resumed = true;
        }
    };
    auto* waiter = GameObject::Create("Waiter")->AddComponent<Waiter>();
    waiter->StartRoutine(waiter->Wait());
    StepFrames(2);
    EXPECT_EQ(Engine::SecondsUntilWork(), kNever);  // nothing but an event can set it
    waiter->tapped = true;                          // as a tap handler does
    EXPECT_EQ(Engine::SecondsUntilWork(), 0);
    StepFrames(1);
    EXPECT_TRUE(waiter->resumed);
}

TEST_F(FramePacingTest, ARoutineAwaitingAnotherSleepsWithItsTimer) {
    struct Chain : Behaviour {
        bool done = false;
        Routine Inner() { co_await Seconds(2); }
        Routine Outer(RoutineHandle inner) {
            co_await inner;
            done = true;
        }
    };
    auto* chain = GameObject::Create("Chain")->AddComponent<Chain>();
    RoutineHandle inner = chain->StartRoutine(chain->Inner());
    chain->StartRoutine(chain->Outer(inner));
    StepFrames(1);
    EXPECT_NEAR(Engine::SecondsUntilWork(), 2 - 1.0 / 60, 1e-3);  // the inner one's timer
    StepSeconds(2.1f);
    EXPECT_TRUE(chain->done);
}

// What the game's SIGINT/SIGTERM handler does: only ask for the quit.
void QuitOnSignal(int) {
    Engine::RequestQuit();
}

struct RaisesAt : Behaviour {
    int frame = 0;
    void Update() override {
        if (Time::frameCount() == frame) std::raise(SIGUSR1);
    }
};

TEST_F(FramePacingTest, AQuitAskedBySignalEndsTheLoopOnThatFrame) {
    auto* raiser = GameObject::Create("Raiser")->AddComponent<RaisesAt>();
    raiser->frame = 7;
    auto* old = std::signal(SIGUSR1, QuitOnSignal);
    Engine::Run();
    std::signal(SIGUSR1, old);
    EXPECT_TRUE(Engine::quitRequested());
    EXPECT_EQ(Time::frameCount(), 7);
}

TEST_F(FramePacingTest, APostedTaskWakesTheLoop) {
    StepFrames(1);
    ASSERT_EQ(Engine::SecondsUntilWork(), kNever);
    MainThread::Post([] {});
    EXPECT_EQ(Engine::SecondsUntilWork(), 0);
}

}  // namespace
}  // namespace engine::testing
