// The home button of every screen a child plays on: a real tap on it does what the back key
// does there, and at every aspect it sits in its corner, as big as at 16:9 against the short
// side, clear of the page arrows, the credit button and the exam's pictures.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/CardScene.h"
#include "app/CommandLine.h"
#include "app/ExamScene.h"
#include "app/PlayScene.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Rect.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Systems.h"
#include "engine/ui/RectTransform.h"
#include "game/exam/ExamCardPlayer.h"
#include "game/exam/ExamCardView.h"
#include "game/scenes/AppSceneLoader.h"
#include "game/scenes/HomeButton.h"
#include "game/study/CopyrightButton.h"
#include "game/study/LevelController.h"
#include "game/study/MyPageController.h"
#include "game/study/MySnowButton.h"
#include "tests/scenario/MenuSceneFixture.h"

namespace grovekeep::testing {
namespace {

// Level and Exam are loaded by a scene name alone, while Card also needs its scene registered
// first; Open makes that distinction.
enum class Screen { Level, Exam, Card };

// The screen rectangle (pixels, y up) of an object's RectTransform.
engine::Rect ScreenRect(const engine::GameObject* go) {
    // The smallest and largest corner coordinates are taken, so the result doesn't depend on the
    // order of the corners and the width and height are never negative. For a rotated object this
    // is the upright box around it, which is larger than the object itself.
    const auto c = go->rectTransform()->GetWorldCorners();
    const float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x});
    const float x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    const float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y});
    const float y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    return {x0, y0, x1 - x0, y1 - y0};
}

// The comparisons are strict, so rectangles that merely share an edge don't overlap: with a from x
// 0 to 100 and b starting at 100, b.x < 100 is false.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

class HomeButtonTest : public MenuSceneTest {
protected:
    void UseScreen(int width, int height) {
        // Replaces the backend that the base SetUp installed. Call it before Open, so that the
        // scene is loaded with the new size already in place.
        engine::Systems::Install(engine::RenderBackend::CreateHeadless(width, height));
    }
    // Opens `screen` as the command line would and runs until it has settled.
    void Open(Screen screen) {
        // CurrentLevel is static and outlives a scene, so it is reset here together with the
        // prefs; otherwise a level chosen earlier in the same process could decide which page
        // opens.
        WritePrefs({});
        LevelController::CurrentLevel = 0;
        if (screen == Screen::Card) {
            CommandLineOptions options;
            options.card = "owl";
            // The card scene has to be registered before it can be loaded by name. A failed
            // assertion leaves only Open, not the test that called it, which is why the tests
            // check for the button or the controller themselves.
            ASSERT_TRUE(RegisterCardScene(options));
            engine::SceneManager::LoadScene(kCardSceneName);
        } else {
            engine::SceneManager::LoadScene(screen == Screen::Level ? kPlaySceneName
                                                                    : kExamSceneName);
        }
        // The load is applied at once, so the second that follows is spent in the new scene.
        engine::SceneManager::ApplyPendingLoad();
        StepSeconds(1);
    }
    static engine::GameObject* Home() {
        // Looked up afresh on each call, so no pointer is kept across a scene change.
        auto* home = engine::FindObjectOfType<HomeButton>();
        return home ? home->gameObject() : nullptr;
    }
};

// The name becomes the last part of the test's name, so it must be unique in its list and hold
// only characters that GoogleTest accepts there.
struct TapCase {
    const char* name;
    Screen screen;
    bool quits;  // else: back to the menu
};

class HomeButtonTapTest : public HomeButtonTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(HomeButtonTapTest, ATapDoesWhatTheBackKeyDoes) {
    const TapCase& c = GetParam();
    Open(c.screen);
    ASSERT_NE(Home(), nullptr);
    Tap(Home());
    if (c.quits) {
        EXPECT_TRUE(engine::Engine::quitRequested());
    } else {
        // The menu may arrive some frames after the tap, so it is waited for; the quit request in
        // the other branch must be there as soon as Tap returns. Checking that no quit was
        // requested keeps the two outcomes apart.
        EXPECT_TRUE(RunUntil([] { return ActiveScene() == "Scene_Main"; }, 2));
        EXPECT_FALSE(engine::Engine::quitRequested());
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, HomeButtonTapTest,
                         ::testing::Values(TapCase{"LevelPage", Screen::Level, false},
                                           TapCase{"Exam", Screen::Exam, false},
                                           TapCase{"Card", Screen::Card, true}),
                         [](const auto& c) { return std::string(c.param.name); });

struct AspectCase {
    const char* name;
    int width, height;
};

class HomeButtonPlaceTest : public HomeButtonTest,
                            public ::testing::WithParamInterface<AspectCase> {
protected:
    void SetUp() override {
        // The base SetUp comes first because it installs a backend of its own size; in the other
        // order it would replace the one for this aspect.
        HomeButtonTest::SetUp();
        UseScreen(GetParam().width, GetParam().height);
    }
    // The button is in the top-left corner, whole, its side 13 % of the short side.
    void ExpectInTheCorner() {
        ASSERT_NE(Home(), nullptr);
        const engine::Rect r = ScreenRect(Home());
        const float shortSide = static_cast<float>(std::min(GetParam().width, GetParam().height));
        // At 1280x720 the short side is 720, so the width must be within 1.5 pixels of 93.6; at
        // 2560x1080 it is 140.4.
        EXPECT_NEAR(r.width, 0.13f * shortSide, 1.5f);
        EXPECT_NEAR(r.height, r.width, 1);
        EXPECT_GT(r.x, 0);
        // The right edge must stay in the left 30 % of the screen: at 540x1260 that is 162 pixels,
        // of which the button takes about 70.
        EXPECT_LT(r.x + r.width, 0.3f * static_cast<float>(GetParam().width));
        // With y up, y plus height is the top edge. It may touch the top of the screen, whereas
        // the left edge must be strictly inside.
        EXPECT_LE(r.y + r.height, static_cast<float>(GetParam().height));
        EXPECT_GT(r.y, 0.6f * static_cast<float>(GetParam().height));
    }
};

TEST_P(HomeButtonPlaceTest, OnALevelPageItKeepsClearOfTheArrowsAndTheCredit) {
    Open(Screen::Level);
    ExpectInTheCorner();
    auto* controller = engine::FindObjectOfType<MyPageController>();
    ASSERT_NE(controller, nullptr);
    // Shown or not (they come and go with the page), wherever they would be.
    for (engine::Component* other : std::vector<engine::Component*>{
             controller->m_NextButton.get(), controller->m_PrevButton.get(),
             controller->copyrightButton.get()}) {
        // A button that is missing fails the test instead of being passed over.
        ASSERT_NE(other, nullptr);
        EXPECT_FALSE(Overlap(ScreenRect(Home()), ScreenRect(other->gameObject())))
            << other->gameObject()->name();
    }
}

TEST_P(HomeButtonPlaceTest, InTheExamItKeepsClearOfEveryPicture) {
    Open(Screen::Exam);
    auto* player = engine::FindObjectOfType<ExamCardPlayer>();
    ASSERT_NE(player, nullptr);
    // The exam doesn't ask at once, so the wait has to end before the pictures are measured.
    ASSERT_TRUE(RunUntil([player] { return player->isAsking(); }, 10));
    StepSeconds(1);  // the pictures have flown in
    ExpectInTheCorner();
    int pictures = 0;
    for (const auto& view : player->views) {
        // Empty views and views without a Picture child are skipped here; the count below makes up
        // for it.
        engine::Transform* picture = view ? view->transform()->Find("Picture") : nullptr;
        if (!picture) continue;
        ++pictures;
        EXPECT_FALSE(Overlap(ScreenRect(Home()), ScreenRect(picture->gameObject())))
            << view->gameObject()->name();
    }
    // Without this count the test would pass with nothing compared, for instance if the child were
    // renamed.
    EXPECT_EQ(pictures, 4);
}

TEST_P(HomeButtonPlaceTest, OnACardItSitsInTheCorner) {
    Open(Screen::Card);
    ExpectInTheCorner();
}

// Three tests at six sizes make eighteen runs. Portrait9x16 and Wide16x9 share a short side of
// 720, so both expect the same button size.
INSTANTIATE_TEST_SUITE_P(
    Aspects, HomeButtonPlaceTest,
    ::testing::Values(AspectCase{"Portrait9x16", 720, 1280}, AspectCase{"Tall9x21", 540, 1260},
                      AspectCase{"FourThree", 1024, 768}, AspectCase{"Square", 800, 800},
                      AspectCase{"Wide16x9", 1280, 720}, AspectCase{"UltraWide21x9", 2560, 1080}),
    [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace grovekeep::testing
