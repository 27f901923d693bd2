/*
 * Checks calls that a behaviour schedules by name, once or repeating, on the game clock. The
 * fixture holds one empty behaviour, and Mark builds callbacks that log a name with the frame they
 * ran in. Tests schedule, step frames of 1/60 s and compare the log, so a 0.1 s delay shows up as
 * frame 6.
 */
#include <gmock/gmock.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

struct Host : Behaviour {};

class InvokeTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        go = GameObject::Create("Host");
        host = go->AddComponent<Host>();
    }
    std::function<void()> Mark(std::string what) {
        // The frame is read when the callback runs, not when Mark is called.
        return [this, what] { log.push_back(what + "@" + std::to_string(Time::frameCount())); };
    }
    GameObject* go = nullptr;
    Host* host = nullptr;
    std::vector<std::string> log;
};

TEST_F(InvokeTest, RunsAfterItsDelayAndRepeats) {
    host->Invoke("Once", 0.1f, Mark("once"));
    host->InvokeRepeating("Tick", 0.05f, 0.05f, Mark("tick"));
    EXPECT_TRUE(host->IsInvoking("Once"));
    StepFrames(9);
    // 0.05 s is 3 frames. Both calls are due in frame 6, where the one scheduled first is logged
    // first.
    EXPECT_THAT(log, ElementsAre("tick@3", "once@6", "tick@6", "tick@9"));
    EXPECT_FALSE(host->IsInvoking("Once"));
    EXPECT_TRUE(host->IsInvoking());
}

TEST_F(InvokeTest, CancelByNameAndAll) {
    host->Invoke("A", 0.1f, Mark("a"));
    host->Invoke("B", 0.1f, Mark("b"));
    host->CancelInvoke("A");
    StepFrames(10);
    EXPECT_THAT(log, ElementsAre("b@6"));
    host->InvokeRepeating("C", 0.0f, 0.1f, Mark("c"));
    // No frame has run since C was scheduled, so even a zero delay does not call at once.
    host->CancelInvoke();
    StepFrames(10);
    EXPECT_FALSE(host->IsInvoking());
    EXPECT_THAT(log, ElementsAre("b@6"));
}

TEST_F(InvokeTest, ACallMayCancelTheNextOne) {
    host->Invoke("First", 0.1f, [this] {
        log.push_back("first");
        host->CancelInvoke("Second");
    });
    host->Invoke("Second", 0.1f, Mark("second"));
    StepFrames(10);
    EXPECT_THAT(log, ElementsAre("first"));
}

TEST_F(InvokeTest, NoneRunsAfterItsOwnerIsDestroyed) {
    host->InvokeRepeating("Tick", 0.0f, 0.02f, Mark("tick"));
    Ref<Host> ref = host;
    StepFrames(1);
    Destroy(go);
    StepFrames(1);  // still runs in the frame Destroy was called... (ends at frame end)
    size_t before = log.size();
    StepFrames(10);
    EXPECT_FALSE(ref);
    EXPECT_EQ(log.size(), before);
}

TEST_F(InvokeTest, ACallDestroyingItsOwnerStopsTheRest) {
    host->Invoke("Kill", 0.1f, [this] { DestroyImmediate(go); });
    // Due in the same frame as Kill but scheduled after it, so the owner is already gone.
    host->Invoke("After", 0.1f, Mark("after"));
    StepFrames(10);
    EXPECT_TRUE(log.empty());
}

TEST_F(InvokeTest, WaitsWhileTheObjectIsInactive) {
    host->Invoke("Later", 0.1f, Mark("later"));
    go->SetActive(false);
    StepFrames(10);
    EXPECT_TRUE(log.empty());
    go->SetActive(true);
    StepFrames(1);
    // The delay ran out in frame 6; the call is held, not dropped, until the first active frame.
    EXPECT_THAT(log, ElementsAre("later@11"));
}

}  // namespace
}  // namespace engine::testing
