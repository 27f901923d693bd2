/*
 * Checks how scenes are registered, loaded and unloaded, and which objects survive. The fixture
 * registers two scenes whose builders create one probe each, and the shared journal shows when
 * those probes are called. A load is first only requested and applied at the end of a frame, or at
 * once by ApplyPendingLoad. Objects passed to DontDestroyOnLoad move to a separate persistent
 * scene and outlive a load, though not ProcessState::ResetAll.
 */
#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "tests/engine/core/Probe.h"
#include "tests/support/EngineTest.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

class SceneTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The builder runs at each load, not here. It captures the fixture, so the scene must not
        // be loaded after the fixture is gone.
        SceneManager::Register(0, "Menu", [this](Scene&) {
            GameObject::Create("MenuRoot")->AddComponent<Probe>(journal, "menu");
        });
        SceneManager::Register(1, "Play", [this](Scene&) {
            GameObject::Create("PlayRoot")->AddComponent<Probe>(journal, "play");
        });
    }
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

TEST_F(SceneTest, LoadTakesEffectAtTheEndOfTheFrameAndKeepsPersistentObjects) {
    SceneManager::LoadScene("Menu");
    // Applies the request without a frame, so Menu is in place while the frame count is still 0.
    SceneManager::ApplyPendingLoad();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
    GameObject* keeper = GameObject::Create("Music");
    keeper->AddComponent<Probe>(journal, "keep");
    DontDestroyOnLoad(keeper);
    Ref<GameObject> menuRoot = GameObject::Find("MenuRoot");
    std::vector<std::string> events;
    Subscription loaded = SceneManager::sceneLoaded.Subscribe(
        [&](Scene& s) { events.push_back("loaded " + s.name()); });
    Subscription unloading = SceneManager::sceneUnloading.Subscribe(
        [&](Scene& s) { events.push_back("unloading " + s.name()); });
    StepFrames(1);
    journal->clear();

    SceneManager::LoadScene(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");  // not yet
    StepFrames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Play");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);
    EXPECT_FALSE(menuRoot);
    // The old scene is announced before the new one. Menu's own load is absent because it happened
    // before the subscription.
    EXPECT_THAT(events, ElementsAre("unloading Menu", "loaded Play"));
    EXPECT_THAT(Only(*journal, "menu."),
                ElementsAre("FixedUpdate", "Update", "LateUpdate", "OnDisable", "OnDestroy"));
    // Play is built after the frame's updates are over, so its probe has only been woken; Start is
    // left for the next frame.
    EXPECT_THAT(Only(*journal, "play."), ElementsAre("Awake", "OnEnable"));
    ASSERT_NE(GameObject::Find("Music"), nullptr);
    EXPECT_EQ(GameObject::Find("Music")->scene().name(), "DontDestroyOnLoad");
    StepFrames(1);
    EXPECT_EQ(Only(*journal, "keep.").back(), "LateUpdate");  // still running
}

TEST_F(SceneTest, UnknownSceneIsRefused) {
    SceneManager::LoadScene("Nowhere");
    EXPECT_FALSE(SceneManager::loadPending());
    // The two scenes are those from SetUp; asking for an unknown name adds none.
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 2);
}

TEST_F(SceneTest, InstantiateRunsATemplateUnderAParent) {
    // A template is a callable that builds a tree under the given parent and returns its root.
    Template button = [](Transform* parent) {
        GameObject* root = GameObject::Create("Button", parent);
        GameObject::Create("Label", root->transform());
        return root;
    };
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* b = Instantiate(button, canvas->transform());
    EXPECT_EQ(b->transform()->parent(), canvas->transform());
    // The path is relative to the canvas, so its own name is not part of it.
    EXPECT_NE(canvas->transform()->Find("Button/Label"), nullptr);
}

TEST_F(SceneTest, ParentInAnotherSceneMovesTheObject) {
    GameObject* persistent = GameObject::Create("Persistent");
    DontDestroyOnLoad(persistent);
    GameObject* child = GameObject::Create("Child");
    GameObject::Create("Grandchild", child->transform());
    child->transform()->SetParent(persistent->transform());
    EXPECT_EQ(child->scene().name(), "DontDestroyOnLoad");
    // The whole subtree moves, not just the object whose parent was set.
    EXPECT_EQ(persistent->transform()->Find("Child/Grandchild")->gameObject()->scene().name(),
              "DontDestroyOnLoad");
    EXPECT_EQ(SceneManager::GetActiveScene().objectCount(), 0u);
}

TEST_F(SceneTest, ResetAllDestroysEverythingWithCallbacksAndResetsTime) {
    GameObject* keeper = GameObject::Create("Keeper");
    keeper->AddComponent<Probe>(journal, "k");
    DontDestroyOnLoad(keeper);
    GameObject::Create("Plain")->AddComponent<Probe>(journal, "p");
    Ref<GameObject> ref = keeper;
    StepFrames(5);
    journal->clear();
    ProcessState::ResetAll();
    EXPECT_FALSE(ref);
    // The active scene is emptied before the persistent one: p goes first although k was created
    // earlier.
    EXPECT_THAT(*journal, ElementsAre("p.OnDisable", "p.OnDestroy", "k.OnDisable", "k.OnDestroy"));
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(Time::time(), 0.0f);
    EXPECT_EQ(SceneManager::persistentScene().objectCount(), 0u);
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 0);  // the app registers again
}

}  // namespace
}  // namespace engine::testing
