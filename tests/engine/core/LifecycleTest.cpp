/*
 * Pins down when the engine calls a behaviour's lifecycle methods and when destroyed objects
 * vanish. The tests attach Probes that append "tag.Call" entries to one shared journal, step whole
 * frames on the fixture's clock, then compare the journal with the expected sequence. Clearing the
 * journal between steps limits an expectation to the calls made since. Other tests cover Ref,
 * messages, finders and recovery after an exception.
 */
#include <gmock/gmock.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "tests/engine/core/Probe.h"
#include "tests/support/EngineTest.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

class LifecycleTest : public EngineTest {
protected:
    // Shared with the probes, which hold their own reference, so one destroyed late still has a
    // journal to write to.
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

// How it is used: make an object, add behaviours, step frames; Destroy takes effect at
// the end of the frame and every Ref to the object reads empty afterwards.
TEST_F(LifecycleTest, HowItIsUsed) {
    GameObject* go = GameObject::Create("Hero");
    Probe* p = go->AddComponent<Probe>(journal, "a");
    Ref<Probe> ref = p;
    StepFrames(1);
    Destroy(go);
    EXPECT_TRUE(go->IsDestroying());
    EXPECT_TRUE(ref);  // still there until the frame ends
    StepFrames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.get(), nullptr);
}

TEST_F(LifecycleTest, OrderOfCallsOverAnObjectsLife) {
    GameObject* go = GameObject::Create("A");
    go->AddComponent<Probe>(journal, "a");
    EXPECT_THAT(*journal, ElementsAre("a.Awake", "a.OnEnable"));  // at once
    journal->clear();
    // Frame 1 at 1/60 s owes no fixed step yet (0.02 s); frame 2 does.
    StepFrames(2);
    EXPECT_THAT(*journal, ElementsAre("a.Start", "a.Update", "a.LateUpdate", "a.FixedUpdate",
                                      "a.Update", "a.LateUpdate"));
    journal->clear();
    Destroy(go);
    StepFrames(1);
    // Frame 3 brings the clock to 0.05 s, past the second fixed step at 0.04 s, so FixedUpdate
    // leads. The object still gets this whole frame, and only then OnDisable and OnDestroy.
    EXPECT_THAT(*journal, ElementsAre("a.FixedUpdate", "a.Update", "a.LateUpdate", "a.OnDisable",
                                      "a.OnDestroy"));
}

TEST_F(LifecycleTest, ObjectsCreatedDuringUpdateStartInTheNextFrame) {
    GameObject* go = GameObject::Create("Spawner");
    Probe* spawner = go->AddComponent<Probe>(journal, "s");
    bool spawned = false;
    spawner->onUpdate = [&] {
        // onUpdate runs on every Update, so the flag keeps the second frame from making another
        // child.
        if (spawned) return;
        spawned = true;
        GameObject::Create("Child")->AddComponent<Probe>(journal, "c");
    };
    StepFrames(1);
    // Awake and OnEnable run inside AddComponent, even in the middle of the update walk; Start has
    // to wait.
    EXPECT_THAT(Only(*journal, "c."), ElementsAre("Awake", "OnEnable"));
    journal->clear();
    StepFrames(1);
    // Frame 2 owes a fixed step, but the child has no FixedUpdate entry because it had not started
    // when that step ran.
    EXPECT_THAT(Only(*journal, "c."), ElementsAre("Start", "Update", "LateUpdate"));
}

TEST_F(LifecycleTest, InactiveObjectWaitsForActivationForAwakeAndStart) {
    GameObject* go = GameObject::Create("Popup");
    go->SetActive(false);
    // Adding to an inactive object calls nothing yet, not even Awake.
    go->AddComponent<Probe>(journal, "p");
    StepFrames(2);
    EXPECT_TRUE(journal->empty());
    go->SetActive(true);
    EXPECT_THAT(*journal, ElementsAre("p.Awake", "p.OnEnable"));
    go->SetActive(false);
    EXPECT_EQ(journal->back(), "p.OnDisable");
    journal->clear();
    // No frame ran while the object was active, so Start is still owed. The second activation
    // repeats OnEnable but not Awake.
    go->SetActive(true);
    StepFrames(1);
    EXPECT_THAT(Only(*journal, "p."), ElementsAre("OnEnable", "Start", "Update", "LateUpdate"));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheChildrenAndBack) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent->transform());
    child->AddComponent<Probe>(journal, "c");
    journal->clear();
    parent->SetActive(false);
    // activeSelf is the child's own flag and stays true; activeInHierarchy also depends on the
    // parent.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    parent->SetActive(true);
    EXPECT_THAT(*journal, ElementsAre("c.OnDisable", "c.OnEnable"));
}

TEST_F(LifecycleTest, DisabledBehaviourGetsNoUpdateButKeepsAwake) {
    GameObject* go = GameObject::Create("A");
    Probe* p = go->AddComponent<Probe>(journal, "a");
    // Disabled before its first frame, so Start is still pending and runs only once the behaviour
    // is enabled again.
    p->SetEnabled(false);
    StepFrames(2);
    EXPECT_THAT(*journal, ElementsAre("a.Awake", "a.OnEnable", "a.OnDisable"));
    p->SetEnabled(true);
    StepFrames(1);
    // Frame 3 owes a fixed step, but FixedUpdate waits for Start.
    EXPECT_THAT(Only(*journal, "a."), ElementsAre("Awake", "OnEnable", "OnDisable", "OnEnable",
                                                  "Start", "Update", "LateUpdate"));
}

TEST_F(LifecycleTest, DestroyTakesChildrenAndComponentsWithIt) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent->transform());
    child->AddComponent<Probe>(journal, "c");
    Ref<GameObject> childRef = child;
    // A Ref to the transform shows that components go together with their object, not just the
    // object itself.
    Ref<Transform> childTransform = child->transform();
    StepFrames(1);
    journal->clear();
    Destroy(parent);
    StepFrames(1);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(childTransform);
    EXPECT_THAT(Only(*journal, "c."),
                ElementsAre("FixedUpdate", "Update", "LateUpdate", "OnDisable", "OnDestroy"));
    EXPECT_EQ(SceneManager::GetActiveScene().objectCount(), 0u);
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsItsObject) {
    GameObject* go = GameObject::Create("A");
    Probe* p = go->AddComponent<Probe>(journal, "a");
    Ref<Probe> ref = p;
    Destroy(p);
    StepFrames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
    EXPECT_NE(go->transform(), nullptr);
}

TEST_F(LifecycleTest, TransformCannotBeDestroyedAlone) {
    // Must exist before the Destroy below so that the error is captured.
    LogCapture log;
    GameObject* go = GameObject::Create("A");
    Ref<GameObject> ref = go;
    Destroy(go->transform());
    StepFrames(1);
    EXPECT_TRUE(ref);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Transform cannot be destroyed"));
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForScaledTime) {
    // At half speed half a second of game time takes a second of the clock: a delay counted
    // in unscaled time would end at 0.5 s.
    Time::SetTimeScale(0.5f);
    GameObject* go = GameObject::Create("A");
    Ref<GameObject> ref = go;
    Destroy(go, 0.5f);
    // 0.9 s of clock is 0.45 s of game time, short of the 0.5 s delay. The object is not even
    // marked as destroying while the delay runs.
    StepSeconds(0.9f);
    EXPECT_TRUE(ref);
    EXPECT_FALSE(go->IsDestroying());
    // The total is now 1.05 s of clock, or 0.525 s of game time, so the delay has passed.
    StepSeconds(0.15f);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyDuringTheUpdateWalkSkipsTheRestSafely) {
    // a destroys b immediately while the engine walks the behaviours; b must not be called.
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    Probe* pa = a->AddComponent<Probe>(journal, "a");
    b->AddComponent<Probe>(journal, "b");
    // Both probes get their Start here, so the next frame's missing Update for b can only come
    // from its destruction.
    StepFrames(1);
    journal->clear();
    pa->onUpdate = [&] {
        // DestroyImmediate does not wait for the end of the frame, so the raw pointer is dead
        // afterwards; clearing it stops a later call from using it again.
        if (b) DestroyImmediate(b);
        b = nullptr;
        GameObject::Create("New")->AddComponent<Probe>(journal, "n");
    };
    StepFrames(1);
    // FixedUpdate is there because the fixed step of frame 2 runs before the Update walk in which
    // a destroys b.
    EXPECT_THAT(Only(*journal, "b."),
                ElementsAre("FixedUpdate", "OnDisable", "OnDestroy"));  // no Update
    EXPECT_THAT(Only(*journal, "n."), ElementsAre("Awake", "OnEnable"));
}

TEST_F(LifecycleTest, OnDestroyMayDestroyOthers) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    struct Chain : Behaviour {
        GameObject* other = nullptr;
        // Runs while the end-of-frame destruction is under way, so it adds a new request to work
        // already in progress.
        void OnDestroy() override { Destroy(other); }
    };
    a->AddComponent<Chain>()->other = b;
    Ref<GameObject> rb = b;
    Destroy(a);
    // One frame is enough: b, requested from a's OnDestroy, goes in the same frame as a.
    StepFrames(1);
    EXPECT_FALSE(rb);
}

TEST_F(LifecycleTest, RefConvertsAndCasts) {
    GameObject* go = GameObject::Create("A");
    Probe* p = go->AddComponent<Probe>(journal, "a");
    Ref<Behaviour> base = Ref<Probe>(p);
    EXPECT_EQ(base.As<Probe>().get(), p);
    // A cast to an unrelated type gives an empty Ref instead of a wrongly typed one.
    EXPECT_FALSE(base.As<Transform>());
    EXPECT_TRUE(base == Ref<Probe>(p));
    Ref<Probe> empty;
    EXPECT_FALSE(empty);
    EXPECT_TRUE(empty == nullptr);
}

TEST_F(LifecycleTest, SendMessageReachesEnabledBehavioursAndUpwards) {
    GameObject* root = GameObject::Create("Root");
    GameObject* mid = GameObject::Create("Mid", root->transform());
    GameObject* leaf = GameObject::Create("Leaf", mid->transform());
    root->AddComponent<Probe>(journal, "r");
    // A disabled behaviour is skipped, yet the message still climbs past its object to the root.
    mid->AddComponent<Probe>(journal, "m")->SetEnabled(false);
    leaf->AddComponent<Probe>(journal, "l");
    journal->clear();
    leaf->SendMessageUpwards("ParentalGateAccept");
    EXPECT_THAT(*journal,
                ElementsAre("l.Message:ParentalGateAccept", "r.Message:ParentalGateAccept"));
    journal->clear();
    root->SendMessage("Ping");
    // SendMessage stays on its own object: the leaf's probe is enabled and would have noted the
    // message had it gone down the tree.
    EXPECT_THAT(*journal, ElementsAre("r.Message:Ping"));
}

TEST_F(LifecycleTest, FindersOverLoadedScenes) {
    GameObject* a = GameObject::Create("Canvas");
    GameObject* b = GameObject::Create("Button", a->transform());
    b->SetTag("Player");
    b->AddComponent<Probe>(journal, "b");
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->AddComponent<Probe>(journal, "h");
    // Deactivated after its probe was added, so the finders below have an existing but inactive
    // object to leave out.
    hidden->SetActive(false);
    EXPECT_EQ(GameObject::Find("Button"), b);
    // A slash makes the name a path from parent to child.
    EXPECT_EQ(GameObject::Find("Canvas/Button"), b);
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("Player"), b);
    EXPECT_EQ(FindObjectsOfType<Probe>().size(), 1u);
    // Passing true also counts components on inactive objects, which adds the hidden probe.
    EXPECT_EQ(FindObjectsOfType<Probe>(true).size(), 2u);
    EXPECT_EQ(a->GetComponentInChildren<Probe>(), b->GetComponent<Probe>());
    // The search upwards starts at the object itself, so b's own transform is found before its
    // parent's.
    EXPECT_EQ(b->GetComponentInParent<Transform>(), b->transform());
}

TEST_F(LifecycleTest, ExceptionInUpdateLeavesTheEngineUsable) {
    GameObject* go = GameObject::Create("A");
    Probe* p = go->AddComponent<Probe>(journal, "a");
    p->onUpdate = [] { throw std::runtime_error("boom"); };
    // The exception passes out through StepFrames, cutting the frame short.
    EXPECT_THROW(StepFrames(1), std::runtime_error);
    // The phase must be back to Idle even though the frame never finished, or the next step would
    // begin in a stale phase.
    EXPECT_EQ(Engine::phase(), FramePhase::Idle);
    // An empty function makes Probe skip the callback, so the next Update only writes its entry.
    p->onUpdate = nullptr;
    StepFrames(1);
    // Ending on LateUpdate shows that the new frame got past Update, where the earlier one had
    // thrown.
    EXPECT_EQ(journal->back(), "a.LateUpdate");
}

}  // namespace
}  // namespace engine::testing
