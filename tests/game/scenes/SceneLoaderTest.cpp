// How scenes change: a level button stores the level and fades to the play scene; the fade
// takes 1.5 s, the scene changes under the full overlay, and a scene loads once however
// often it is asked for during the fade.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/content/SharedLevel.h"
#include "game/scenes/AppSceneLoader.h"
#include "game/scenes/LoadLevel.h"
#include "game/scenes/LoadSceneFade.h"
#include "game/scenes/MainCanvas.h"
#include "game/scenes/MyPopup.h"
#include "tests/support/EngineTest.h"

namespace grovekeep {
namespace {

class SceneLoaderTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        for (AppScenes s : {AppScenes::Scene_Main, AppScenes::Scene_Play, AppScenes::Scene_Exam}) {
            // The scene is captured by value, as the builder runs long after the loop variable has
            // gone.
            engine::SceneManager::Register(static_cast<int>(s), std::string(AppSceneName(s)),
                                           [this, s](engine::Scene&) {
                                               loads.push_back(s);
                                               BuildCanvas();
                                           });
        }
        engine::SceneManager::LoadScene(0);
        // LoadScene only requests the change; this call carries it out at once, without stepping a
        // frame. The entry it leaves in loads is then cleared, so a test sees just its own loads.
        engine::SceneManager::ApplyPendingLoad();
        loads.clear();
    }
    // Runs for each scene loaded, because the canvas of the old scene goes with it and a popup
    // needs a main canvas to open on.
    void BuildCanvas() {
        auto* go = engine::GameObject::Create<engine::RectTransform>("Canvas");
        go->SetTag(MainCanvas::kTag);
        go->AddComponent<engine::Canvas>();
        go->AddComponent<MainCanvas>();
    }
    // Makes a button with its own template for the locked-level popup, then steps a frame so the
    // component has started before PerformTransition is called.
    LoadLevel* LevelButton(int level) {
        auto* button = engine::GameObject::Create<engine::RectTransform>("Level");
        auto* load = button->AddComponent<LoadLevel>();
        load->level = level;
        load->popupLevelLocked = [](engine::Transform* parent) {
            auto* go = engine::GameObject::Create<engine::RectTransform>("Locked", parent);
            go->AddComponent<MyPopup>();
            return go;
        };
        StepFrames(1);
        return load;
    }

    // Scenes in the order they were built since SetUp, or since a test last cleared the list.
    std::vector<AppScenes> loads;
};

// The 1.5 s are two halves of 0.75 s. At 0.375 s alpha is 0.375 / 0.75 = 0.5; at 0.775 s the scene
// has changed and alpha has only fallen to about 0.97; at 1.15 s it is about 0.47; at 1.6 s the
// fade is over.
TEST_F(SceneLoaderTest, TheColourFadeCoversTheOldSceneThenRevealsTheNewOne) {
    ASSERT_TRUE(AppSceneLoader::LoadSceneTransition(AppScenes::Scene_Play));
    // The current scene is the target from the request on, although the old one is still loaded.
    EXPECT_EQ(AppSceneLoader::currentScene(), AppScenes::Scene_Play);
    StepSeconds(0.375f);
    EXPECT_NEAR(AppSceneLoader::fadeAlpha(), 0.5f, 0.03f);
    EXPECT_TRUE(loads.empty()) << "the old scene stays for 0.75 s";
    StepSeconds(0.4f);
    EXPECT_EQ(loads, std::vector<AppScenes>{AppScenes::Scene_Play});
    EXPECT_NEAR(AppSceneLoader::fadeAlpha(), 1.0f, 0.05f);
    StepSeconds(0.375f);
    EXPECT_NEAR(AppSceneLoader::fadeAlpha(), 0.5f, 0.05f);
    EXPECT_TRUE(AppSceneLoader::isChangingScene());
    StepSeconds(0.45f);
    EXPECT_FALSE(AppSceneLoader::isChangingScene());
    EXPECT_EQ(engine::GameObject::Find("LoadLevelFade"), nullptr);
}

// Refusal has to come before the level is stored: the second tap carries level 3, yet CurrentLevel
// must still be 0 at the end.
TEST_F(SceneLoaderTest, ASecondRequestDuringTheFadeIsRefused) {
    LoadLevel* first = LevelButton(0);
    LoadLevel* second = LevelButton(0);
    second->level = -1;
    first->PerformTransition();
    StepSeconds(0.2f);
    first->level = 3;  // a tap on another level during the fade changes nothing
    first->PerformTransition();
    EXPECT_FALSE(AppSceneLoader::LoadSceneTransition(AppScenes::Scene_Exam));
    EXPECT_FALSE(AppSceneLoader::LoadScene(AppScenes::Scene_Exam));
    // Longer than the whole 1.5 s fade, so a second load would have shown up in loads.
    StepSeconds(2);
    EXPECT_EQ(loads, std::vector<AppScenes>{AppScenes::Scene_Play});
    EXPECT_EQ(SharedLevel::CurrentLevel, 0);
    EXPECT_EQ(AppSceneLoader::currentScene(), AppScenes::Scene_Play);
}

// While the new scene is revealed it is already on screen: one change it asks for (a back
// press) waits for the fade's end and is made then; a second one is refused.
TEST_F(SceneLoaderTest, ARequestWhileTheNewSceneIsRevealedIsMadeWhenTheFadeEnds) {
    ASSERT_TRUE(AppSceneLoader::LoadSceneTransition(AppScenes::Scene_Play));
    // 1.15 s into the fade: the change at 0.75 s is done and 0.35 s of the reveal are left, which
    // is when a request is queued and not refused.
    StepSeconds(0.75f + 0.4f);
    ASSERT_EQ(loads, std::vector<AppScenes>{AppScenes::Scene_Play});
    ASSERT_TRUE(AppSceneLoader::isChangingScene());
    engine::LogCapture log;
    // True here means accepted for later. The current scene stays Scene_Play until the running
    // fade ends.
    EXPECT_TRUE(AppSceneLoader::LoadSceneTransition(AppScenes::Scene_Main));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Scene_Main queued"));
    EXPECT_FALSE(AppSceneLoader::LoadSceneTransition(AppScenes::Scene_Exam)) << "one is kept";
    EXPECT_EQ(AppSceneLoader::currentScene(), AppScenes::Scene_Play);
    // This reaches 1.55 s, just past the end of the first fade, so the queued change has become a
    // fade of its own.
    StepSeconds(0.4f);
    EXPECT_EQ(AppSceneLoader::currentScene(), AppScenes::Scene_Main) << "a new fade began";
    EXPECT_TRUE(AppSceneLoader::isChangingScene());
    // Covers the second fade's full 1.5 s.
    StepSeconds(1.6f);
    EXPECT_EQ(loads, (std::vector<AppScenes>{AppScenes::Scene_Play, AppScenes::Scene_Main}));
    EXPECT_FALSE(AppSceneLoader::isChangingScene());
}

// A level above 0 is open when the level before it has a star. A locked one opens the popup and
// leaves CurrentLevel alone: with level 4, no star and 2 stored, 2 stays. Level -1 loads the scene
// but also keeps the stored level, here 5.
TEST_F(SceneLoaderTest, ALevelButtonOpensItsLevelOrExplainsTheLock) {
    struct Case {
        const char* name;
        int level;
        int starsOfLevelBefore;
        int currentLevelBefore;
        bool loads;
        int currentLevelAfter;
    };
    for (const Case& c : {
             Case{"first level, never locked", 0, 0, -1, true, 0},
             Case{"unlocked by a star", 4, 1, -1, true, 4},
             Case{"locked", 4, 0, 2, false, 2},
             Case{"negative keeps the level", -1, 0, 5, true, 5},
         }) {
        SCOPED_TRACE(c.name);
        loads.clear();
        SharedLevel::CurrentLevel = c.currentLevelBefore;
        // Stars are stored under the previous level's number, so level 4 depends on "Level-3".
        // Levels 0 and -1 have none before them.
        if (c.level > 0)
            engine::PlayerPrefs::SetInt("Level-" + std::to_string(c.level - 1),
                                        c.starsOfLevelBefore);
        LoadLevel* button = LevelButton(c.level);
        engine::LogCapture log;
        button->PerformTransition();
        // Checked before time passes: the popup opens within PerformTransition itself.
        EXPECT_EQ(MyPopup::OpenCount(), c.loads ? 0 : 1);
        // The menu's fifth level is level 5 in the log too.
        EXPECT_EQ(log.Contains("LoadLevel.PerformTransition: level 5 is locked"), !c.loads);
        StepSeconds(2);
        EXPECT_EQ(loads.size(), c.loads ? 1u : 0u);
        EXPECT_EQ(SharedLevel::CurrentLevel, c.currentLevelAfter);
        // A locked case changes no scene, so its popup would stay and be counted in the next case
        // unless closed here.
        if (!c.loads) engine::FindObjectOfType<MyPopup>()->Close();
        StepSeconds(1);
    }
}

// The loading screen has to outlive the scene it was made in, since it still covers the picture
// while the new scene is loaded, and removes itself afterwards.
TEST_F(SceneLoaderTest, ANamedSceneFadeLoadsByNameOnceAndRemovesItsLoadingScreen) {
    auto makeFade = [](const char* name) {
        auto* screen = engine::GameObject::Create<engine::RectTransform>(name);
        screen->AddComponent<engine::Canvas>();
        auto* fade = screen->AddComponent<LoadSceneFade>();
        fade->scene = "Scene_Exam";
        // The fade is given its own screen as the object to delete at the end.
        fade->canvasToDelete = engine::Ref<engine::GameObject>(screen);
        fade->canvasGroup =
            engine::Ref<engine::CanvasGroup>(screen->AddComponent<engine::CanvasGroup>());
        return fade;
    };
    LoadSceneFade* fade = makeFade("Loading");
    // The first fade must be running before the second is added; the second then finds it and
    // removes its screen.
    StepFrames(1);
    makeFade("Again");
    StepSeconds(0.5f);
    // Half of the 1 s fade-in has passed, so alpha is about 0.5.
    EXPECT_NEAR(fade->canvasGroup->alpha(), 0.5f, 0.05f);
    EXPECT_EQ(engine::GameObject::Find("Again"), nullptr);
    StepSeconds(1.4f);  // 1 s in, 0.8 s held
    EXPECT_EQ(loads, std::vector<AppScenes>{AppScenes::Scene_Exam});
    ASSERT_NE(engine::GameObject::Find("Loading"), nullptr) << "it survives the load";
    // About 3.1 s in all, by which time the reveal is finished too.
    StepSeconds(1.2f);
    EXPECT_EQ(engine::GameObject::Find("Loading"), nullptr);
    EXPECT_FALSE(LoadSceneFade::running());
}

}  // namespace
}  // namespace grovekeep
