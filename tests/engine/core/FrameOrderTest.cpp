/*
 * Writes the steps of a frame as strings into one log and compares the whole list, so a step that
 * is moved, lost or doubled fails the test. Recorder logs the engine system hooks and Actor the
 * behaviour callbacks, both through a pointer to the fixture's log. The other tests check the
 * order of systems, their removal during a step and the stop on a quit request.
 */
#include <gmock/gmock.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThread.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

struct Recorder : EngineSystem {
    // Not owned: the log belongs to the fixture and has to outlive the callbacks that write to it.
    std::vector<std::string>* log;
    int resets = 0;
    explicit Recorder(std::vector<std::string>* l) : log(l) {}
    void PollEvents() override { log->push_back("PollEvents"); }
    // A step of any other length is logged as "FixedStep?", which fails the list compare.
    void FixedStep(float dt) override { log->push_back(dt == 0.02f ? "FixedStep" : "FixedStep?"); }
    void AfterLateUpdate() override { log->push_back("AfterLateUpdate"); }
    void Layout() override { log->push_back("Layout"); }
    void Render() override { log->push_back("Render"); }
    void EndOfFrame() override { log->push_back("EndOfFrame"); }
    void OnSceneUnloading(Scene& s) override { log->push_back("Unloading " + s.name()); }
    void OnReset() override { ++resets; }
};

struct Actor : Behaviour {
    // Has to be set before the first frame, as the callbacks use it without a null check; the
    // scene's builder does so right after AddComponent.
    std::vector<std::string>* log = nullptr;
    void Start() override {
        log->push_back("Start");
        StartRoutine(Steps());
        // The interval is far shorter than a frame, so a call is due in every frame, yet the
        // expected list holds a single Invoke for the frame.
        InvokeRepeating("Call", 0.0f, 0.001f, [this] { log->push_back("Invoke"); });
    }
    void FixedUpdate() override { log->push_back("FixedUpdate"); }
    void Update() override { log->push_back("Update"); }
    void LateUpdate() override { log->push_back("LateUpdate"); }
    void OnDestroy() override { log->push_back("OnDestroy"); }
    // Switches between two resume points, after Update and at the end of the frame, so one frame
    // logs both.
    Routine Steps() {
        for (;;) {
            co_await NextFrame();
            log->push_back("Routine");
            co_await EndOfFrame();
            log->push_back("EndOfFrameRoutine");
        }
    }
};

class FrameOrderTest : public EngineTest {
protected:
    std::vector<std::string> log;
};

// The one written-down order of a frame (Engine.h), pinned step by step.
TEST_F(FrameOrderTest, StepsRunInTheDocumentedOrder) {
    auto recorder = std::make_shared<Recorder>(&log);
    Engine::AddSystem(recorder);
    SceneManager::Register(
        0, "A", [this](Scene&) { GameObject::Create("Actor")->AddComponent<Actor>()->log = &log; });
    SceneManager::Register(1, "B", nullptr);
    SceneManager::LoadScene(0);
    // LoadScene only queues the load; applying it here makes the actor exist before frame 1.
    SceneManager::ApplyPendingLoad();
    StepFrames(1);  // frame 1: Start; the routine waits for frame 2
    // Drops what frame 1 logged, so the list below holds frame 2 alone.
    log.clear();
    MainThread::Post([this] { log.push_back("Posted"); });
    // Destroy and LoadScene are both asked for before the frame but take effect at its end: the
    // actor still gets all its callbacks, then OnDestroy, and only then is scene A unloaded.
    Destroy(GameObject::Find("Actor"));
    SceneManager::LoadScene(1);
    StepFrames(1);  // frame 2 owes one fixed step
    EXPECT_THAT(log,
                ElementsAre("Posted", "PollEvents", "FixedUpdate", "FixedStep", "Update", "Routine",
                            "Invoke", "LateUpdate", "AfterLateUpdate", "Layout", "Render",
                            "EndOfFrameRoutine", "EndOfFrame", "OnDestroy", "Unloading A"));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "B");

    // The test still holds the recorder, so its counter can be read after the engine has dropped
    // its systems.
    ProcessState::ResetAll();
    EXPECT_EQ(recorder->resets, 1);
    EXPECT_TRUE(Engine::systems().empty());
}

TEST_F(FrameOrderTest, SystemsRunByOrderAndMayBeRemovedDuringAStep) {
    struct Named : EngineSystem {
        std::vector<std::string>* log;
        std::string name;
        int ord;
        // Lets a test act in the middle of the render step.
        std::function<void()> onRender;
        Named(std::vector<std::string>* l, std::string n, int o)
            : log(l), name(std::move(n)), ord(o) {}
        void Render() override {
            log->push_back(name);
            if (onRender) onRender();
        }
        int order() const override { return ord; }
    };
    auto late = std::make_shared<Named>(&log, "late", 10);
    auto early = std::make_shared<Named>(&log, "early", -10);
    // The late one is added first, so only order() can put the early one ahead of it.
    Engine::AddSystem(late);
    Engine::AddSystem(early);
    Engine::AddSystem(early);  // once only
    early->onRender = [&] { Engine::RemoveSystem(late); };
    StepFrames(2);
    EXPECT_THAT(log, ElementsAre("early", "late", "early"));  // removal shows from the next step
    EXPECT_EQ(Engine::GetSystem<Named>(), early);
}

TEST_F(FrameOrderTest, RunFramesStopsWhenQuitIsRequested) {
    struct Quitter : Behaviour {
        void Update() override {
            // Frame 3 asks to quit, so the other 97 of the 100 frames do not run.
            if (Time::frameCount() == 3) Engine::RequestQuit();
        }
    };
    GameObject::Create("Q")->AddComponent<Quitter>();
    Engine::RunFrames(100);
    EXPECT_EQ(Time::frameCount(), 3);
    EXPECT_TRUE(Engine::quitRequested());
}

}  // namespace
}  // namespace engine::testing
