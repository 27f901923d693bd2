// The level menu's parts: a level button shows stars, lock and shine from the stored
// progress; the two pages slide by button and come back after a scene change; and the
// small set-up components.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/input/EventSystem.h"
#include "engine/platform/Screen.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/HideIfNotChristmas.h"
#include "game/scenes/HideIfNotHalloween.h"
#include "game/scenes/LoadLevel.h"
#include "game/scenes/MyLevelScene.h"
#include "game/scenes/MyMenuLevel.h"
#include "game/scenes/SeasonalObject.h"
#include "game/scenes/SetUIDragThreshold.h"
#include "game/spelling/MyAnimatedButton.h"
#include "tests/support/EngineTest.h"

namespace grovekeep {
namespace {

using engine::GameObject;
using engine::RectTransform;

// Builds menu objects in code in place of a loaded scene. The helpers return objects already
// wired, and a test steps a frame before reading what the components made of them.
class MenuComponentsTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::RenderSystem::RegisterLoaders();  // the level pictures
    }
    // The Image is there because the components and checks work on its sprite or colour. A null
    // parent makes the object a root.
    engine::GameObject* Child(const char* name, engine::Transform* parent) {
        auto* go = GameObject::Create<RectTransform>(name, parent);
        go->AddComponent<engine::Image>();
        return go;
    }
    // Wires a level button the way a scene would. The references are filled in after MyMenuLevel
    // is added, which works because the component is not expected to show anything until the next
    // frame; callers must therefore step one before checking.
    MyMenuLevel* LevelButton(int level) {
        auto* root = GameObject::Create<RectTransform>("LevelButton");
        auto* menu = root->AddComponent<MyMenuLevel>();
        auto* button = GameObject::Create<RectTransform>("Button", root->transform());
        button->AddComponent<engine::Animator>();
        button->AddComponent<LoadLevel>();
        menu->levelButton = engine::Ref<GameObject>(button);
        menu->buttonBackground = engine::Ref<GameObject>(Child("Background", button->transform()));
        menu->buttonIcon = engine::Ref<GameObject>(Child("Icon", button->transform()));
        menu->buttonLockImage = engine::Ref<GameObject>(Child("Lock", button->transform()));
        menu->ShineAnimation = engine::Ref<GameObject>(Child("Shine", button->transform()));
        // Each slot gets a sprite of its own. They look alike, but comparing the sprites tells
        // which index was picked.
        for (auto& b : menu->backgrounds)
            b = engine::Sprite::Create(engine::Texture::Solid(2, 2, engine::Color::white()));
        // Two controllers: level 0 takes the first and higher levels share the second.
        menu->animators = {std::make_shared<engine::AnimatorController>(),
                           std::make_shared<engine::AnimatorController>()};
        menu->LevelNumber = level;
        return menu;
    }
};

TEST_F(MenuComponentsTest, ALevelButtonShowsItsStoredStarsLockAndShine) {
    // One row of stored progress and the look it must give. Background 0 to 3 is the star count,
    // capped at 3 so that 7 stars give 3, and 4 is the locked picture. A level is locked when the
    // one before it has no star, and it shines when it is open with no star of its own.
    struct Case {
        const char* name;
        int level;
        int storedStars;  // of the level itself
        int starsBefore;  // of the level before it
        int background;   // index into backgrounds
        bool lock, shine;
    };
    for (const Case& c : {
             Case{"first level, fresh", 0, 0, 0, 0, false, true},
             Case{"two stars", 3, 2, 1, 2, false, false},
             Case{"more than three stars", 3, 7, 1, 3, false, false},
             Case{"locked keeps its stars hidden", 3, 2, 0, 4, true, false},
             Case{"open, not yet passed", 3, 0, 3, 0, false, true},
         }) {
        SCOPED_TRACE(c.name);
        // Progress is stored under the level's zero-based number and must be written before the
        // button's first frame reads it. For the "two stars" row, "Level-3" is 2 and "Level-2" is
        // 1, so the button is open with background 2.
        engine::PlayerPrefs::SetInt("Level-" + std::to_string(c.level), c.storedStars);
        // Level 0 has no level before it and is open whatever is stored, so there is no key to
        // write.
        if (c.level > 0)
            engine::PlayerPrefs::SetInt("Level-" + std::to_string(c.level - 1), c.starsBefore);
        MyMenuLevel* menu = LevelButton(c.level);
        StepFrames(1);
        EXPECT_EQ(menu->buttonBackground->GetComponent<engine::Image>()->sprite(),
                  menu->backgrounds[static_cast<size_t>(c.background)]);
        EXPECT_EQ(menu->buttonLockImage->activeSelf(), c.lock);
        EXPECT_EQ(menu->ShineAnimation->activeSelf(), c.shine);
        // The animator runs only for a shining button, so it is expected to be switched together
        // with the shine.
        EXPECT_EQ(menu->levelButton->GetComponent<engine::Animator>()->enabled(), c.shine);
        EXPECT_EQ(menu->levelButton->GetComponent<LoadLevel>()->level, c.level);
        EXPECT_EQ(menu->levelButton->GetComponent<engine::Animator>()->controller(),
                  menu->animators[c.level > 0 ? 1 : 0])
            << "the animation set, clamped to the array";
        EXPECT_TRUE(menu->buttonIcon->GetComponent<engine::Image>()->sprite())
            << "MenuIcons/<list name>";
        engine::Destroy(menu->gameObject());
    }
}

TEST_F(MenuComponentsTest, ALevelButtonFollowsANewLevelNumber) {
    MyMenuLevel* menu = LevelButton(0);
    StepFrames(1);
    EXPECT_TRUE(menu->ShineAnimation->activeSelf());
    // Only the field is written and no method is called, so the component must notice the
    // difference by itself during the next frame. savedLevelNumber then holds the number last
    // shown.
    menu->LevelNumber = 5;  // level 4 has no star: locked
    StepFrames(1);
    EXPECT_EQ(menu->savedLevelNumber, 5);
    EXPECT_TRUE(menu->buttonLockImage->activeSelf());
    EXPECT_EQ(menu->levelButton->GetComponent<LoadLevel>()->level, 5);
}

class MenuPagesTest : public MenuComponentsTest {
protected:
    // Returns a running menu with its group, animator and two page buttons. One frame has passed
    // by then, so the buttons already show the state of the first page.
    MyLevelScene* Menu() {
        auto* group = GameObject::Create<RectTransform>("LevelGroup");
        auto controller = std::make_shared<engine::AnimatorController>();
        // The names must match the states the menu plays. The poses do nothing, as the tests read
        // just the name of the current state.
        for (const char* state : {"Idle", "Animation1", "Animation4"})
            controller->AddState(state, engine::AnimationClip::Pose([](GameObject&) {}));
        group->AddComponent<engine::Animator>()->SetController(controller);
        auto makeButton = [&](const char* name) {
            auto* b = Child(name, nullptr);
            b->AddComponent<MyAnimatedButton>();
            return engine::Ref<GameObject>(b);
        };
        auto* go = GameObject::Create<RectTransform>("Menu");
        go->SetActive(false);  // wired before it wakes, as a scene builder does
        // Added to an inactive object, the component does not wake until SetActive(true) below, by
        // which time its references are filled in.
        auto* menu = go->AddComponent<MyLevelScene>();
        menu->levelGroup = engine::Ref<GameObject>(group);
        menu->prevLevelButton = makeButton("Prev");
        menu->nextLevelButton = makeButton("Next");
        go->SetActive(true);
        StepFrames(1);
        return menu;
    }
    // A button counts as shown when it is fully opaque and can be pressed. Expecting false
    // therefore passes if either condition is missing, and says nothing about whether the object
    // is active.
    static bool Shown(const engine::Ref<GameObject>& button) {
        return button->GetComponent<engine::Image>()->color().a == 1 &&
               button->GetComponent<MyAnimatedButton>()->interactable;
    }
    static std::string State(MyLevelScene* menu) {
        return menu->levelGroup->GetComponent<engine::Animator>()->currentStateName();
    }
};

TEST_F(MenuPagesTest, TheButtonsSlideBetweenTwoPagesAndStayAtTheEnds) {
    MyLevelScene* menu = Menu();
    EXPECT_FALSE(Shown(menu->prevLevelButton));
    EXPECT_TRUE(Shown(menu->nextLevelButton));
    // Already on the first page, so the call must leave the index at 0 instead of going to -1.
    menu->ShowPreviousLevels();
    EXPECT_EQ(menu->currentLevelIndex(), 0);
    menu->ShowNextLevels();
    // The second call comes on the last page and must change nothing; without that limit the index
    // would be 2.
    menu->ShowNextLevels();
    EXPECT_EQ(menu->currentLevelIndex(), 1);
    EXPECT_EQ(State(menu), "Animation1");
    EXPECT_TRUE(Shown(menu->prevLevelButton));
    EXPECT_FALSE(Shown(menu->nextLevelButton));
    // The saved index is static, so it outlives this menu and tells the next one which page to
    // return to.
    EXPECT_EQ(MyLevelScene::savedLevelIndex(), 1);
    menu->ShowPreviousLevels();
    EXPECT_EQ(State(menu), "Animation4");
    EXPECT_EQ(MyLevelScene::savedLevelIndex(), 0);
}

TEST_F(MenuPagesTest, AMenuBuiltAfterTheSecondPageSlidesBackToItAfterASecond) {
    for (int saved : {1, 0}) {
        SCOPED_TRACE(saved);
        // Saved before the menu is built, since the new menu takes its page from this value. The
        // pass with 0 shows that a menu left on the first page stays there.
        MyLevelScene::SetSavedLevelIndex(saved);
        MyLevelScene* menu = Menu();
        // The menu starts on the first page and slides about a second later. The check at 0.9
        // seconds comes before the slide and the one at 1.1 seconds after it, which leaves room
        // for the frame already stepped in Menu().
        StepSeconds(0.9f);
        EXPECT_EQ(menu->currentLevelIndex(), 0);
        StepSeconds(0.2f);
        EXPECT_EQ(menu->currentLevelIndex(), saved);
        // The old menu is removed and given a frame to go, so that it takes no part in the next
        // pass.
        engine::Destroy(menu->gameObject());
        StepFrames(1);
    }
}

TEST_F(MenuComponentsTest, TheDragThresholdGrowsWithTheScreenDensity) {
    // The threshold is multiplied by dpi / 160 and does not drop below its starting value. 10 at
    // 480 dpi gives 30; 10 at 120 dpi would give 7.5 and stays 10; 8 at 330 dpi gives 16.5, which
    // becomes 16.
    struct Case {
        int threshold;
        float dpi;
        int expected;
    };
    for (const Case& c :
         {Case{10, 480, 30}, Case{10, 120, 10}, Case{10, 160, 10}, Case{8, 330, 16}}) {
        SCOPED_TRACE(c.dpi);
        EXPECT_EQ(SetUIDragThreshold::ScaledThreshold(c.threshold, c.dpi), c.expected);
    }
    auto* events = GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    // The starting threshold and the screen density must both be set before the component's first
    // frame, because it scales the threshold it finds: 10 * 480 / 160 = 30.
    events->SetPixelDragThreshold(10);
    engine::Screen::SetSize(640, 480, 480);
    engine::LogCapture log;
    GameObject::Create("Threshold")->AddComponent<SetUIDragThreshold>();
    StepFrames(1);
    EXPECT_EQ(events->pixelDragThreshold(), 30);
    EXPECT_TRUE(log.Contains("* DPI: 480, Set Drag Threshold: 30"));
}

TEST_F(MenuComponentsTest, SeasonalDecorationsShowOnlyInTheirMonths) {
    for (int month = 1; month <= 12; ++month) {
        SCOPED_TRACE(month);
        // The month is replaced before the components are added, because they decide at once: the
        // checks below read the objects without stepping a frame.
        SeasonalObject::PretendMonthForTest(month);
        auto* christmas = GameObject::Create("Tree");
        christmas->AddComponent<HideIfNotChristmas>();
        auto* halloween = GameObject::Create("Pumpkin");
        halloween->AddComponent<HideIfNotHalloween>();
        // The Christmas season runs over the turn of the year, so it is two separate months, 12
        // and 1, and not a range from low to high.
        EXPECT_EQ(christmas->activeSelf(), month == 12 || month == 1);
        EXPECT_EQ(halloween->activeSelf(), month == 10);
    }
}

}  // namespace
}  // namespace grovekeep
