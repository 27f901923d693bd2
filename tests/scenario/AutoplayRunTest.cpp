// The automated child over whole runs: it docks every letter on any screen size, gets past
// every start the menu can give it (a level half played, every level passed), and plays as
// many levels from the menu as the run asks for before it stays there.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/SceneRegistry.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Random.h"
#include "game/autoplay/Autoplay.h"
#include "game/autoplay/MenuAutoplay.h"
#include "game/autoplay/PlayAutoplay.h"
#include "game/content/WordCard.h"
#include "game/scenes/AppSceneLoader.h"
#include "tests/scenario/CardSceneFixture.h"
#include "tests/scenario/MenuSceneFixture.h"

namespace grovekeep::testing {
namespace {

// --- every letter, on every screen ---

struct ScreenCase {
    const char* name;
    int width, height;
    uint32_t seed;
};

class AutoplayScreenTest : public CardSceneTest, public ::testing::WithParamInterface<ScreenCase> {
protected:
    AutoplayScreenTest() {
        screenWidth = GetParam().width;
        screenHeight = GetParam().height;
    }
};

// Letters rest at a speed that scales with the canvas; a child that measured rest in pixels
// per second took no letter on a small or a portrait screen.
TEST_P(AutoplayScreenTest, DocksEveryLetter) {
    engine::Random::InitState(GetParam().seed);
    Build({.resName = "yak", .autoplay = true});
    EXPECT_TRUE(RunUntil([&] { return scene.autoplay->lettersDelivered() == 2; }, 20));
    EXPECT_EQ(scene.card->Status(), WordCard::WordCardStatus::Complete);
    EXPECT_EQ(scene.autoplay->lettersDelivered(), 2);
}

INSTANTIATE_TEST_SUITE_P(Sizes, AutoplayScreenTest,
                         ::testing::Values(ScreenCase{"Small16x9", 320, 180, 3},
                                           ScreenCase{"Small16x9OtherSeed", 320, 180, 6},
                                           ScreenCase{"SmallPortrait", 180, 320, 1},
                                           ScreenCase{"Portrait", 720, 1280, 1},
                                           ScreenCase{"Medium", 640, 360, 6}),
                         [](const auto& c) { return std::string(c.param.name); });

// --- from the menu ---

class MenuAutoplayRunTest : public MenuSceneTest {
protected:
    // The scenes as `--autoplay` (and `--autoplay-levels levels`) registers them.
    void RegisterWithChild(int levels = 1) {
        CommandLineOptions options;
        options.autoplay = true;
        options.autoplayLevels = levels;
        RegisterScenes(options);
    }
    static PlayAutoplay* PlayChild() { return engine::FindObjectOfType<PlayAutoplay>(); }
};

struct StartCase {
    const char* name;
    std::vector<std::pair<std::string, int>> prefs;
};

std::vector<std::pair<std::string, int>> AllLevelsPassed() {
    std::vector<std::pair<std::string, int>> prefs;
    for (int level = 0; level < 16; ++level)
        prefs.emplace_back("Level-" + std::to_string(level), 3);
    return prefs;
}

class MenuAutoplayStartTest : public MenuAutoplayRunTest,
                              public ::testing::WithParamInterface<StartCase> {};

// The child gets into the level it tapped and through its first cards: the tap on the next
// button waits for the fade, and a level played before is played again.
TEST_P(MenuAutoplayStartTest, GetsFromTheMenuIntoTheLevelAndPlaysOn) {
    WritePrefs(GetParam().prefs);
    RegisterWithChild();
    engine::LogCapture log;
    StartMenu();
    ASSERT_TRUE(RunUntil([] { return PlayChild() != nullptr; }, 5)) << "no level was tapped";
    EXPECT_TRUE(RunUntil(
        [] {
            const PlayAutoplay* child = PlayChild();
            return child && child->cardsPlayed() >= 1 && child->turns() >= 1;
        },
        60));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "PlayAutoplay"));
}

INSTANTIATE_TEST_SUITE_P(Starts, MenuAutoplayStartTest,
                         ::testing::Values(StartCase{"Fresh", {}},
                                           StartCase{"OneCardOpen", {{"Level-0-open", 1}}},
                                           StartCase{"SixCardsOpen", {{"Level-0-open", 6}}},
                                           StartCase{"EveryLevelPassed", AllLevelsPassed()}),
                         [](const auto& c) { return std::string(c.param.name); });

struct LoopCase {
    const char* name;
    int levels;      // --autoplay-levels
    int menuVisits;  // times the menu is shown
    int taps;        // levels the child starts on them
};

class MenuAutoplayLoopTest : public MenuAutoplayRunTest,
                             public ::testing::WithParamInterface<LoopCase> {};

// Each visit of the menu the child starts a level until the run's count is reached; then it
// stays. (The play scene is left by the back key here, which is quicker than a whole level.)
TEST_P(MenuAutoplayLoopTest, StartsTheLevelsAskedForThenStaysOnTheMenu) {
    const LoopCase& c = GetParam();
    WritePrefs({});
    RegisterWithChild(c.levels);
    engine::LogCapture log;
    StartMenu();
    for (int visit = 0; visit < c.menuVisits; ++visit) {
        SCOPED_TRACE(visit);
        const bool tapped = RunUntil([] { return ActiveScene() == "Scene_Play"; }, 5);
        EXPECT_EQ(tapped, visit < c.taps);
        if (!tapped) break;
        ASSERT_TRUE(RunUntil([] { return !AppSceneLoader::isChangingScene(); }, 3));
        PressBack();
        ASSERT_TRUE(RunUntil([] { return ActiveScene() == "Scene_Main"; }, 3));
        ASSERT_TRUE(RunUntil([] { return !AppSceneLoader::isChangingScene(); }, 3));
    }
    EXPECT_EQ(MenuAutoplay::levelsStarted(), c.taps);
    EXPECT_EQ(ActiveScene(), "Scene_Main");
    EXPECT_TRUE(log.Contains("the child stays on the menu"));
}

INSTANTIATE_TEST_SUITE_P(Loops, MenuAutoplayLoopTest,
                         ::testing::Values(LoopCase{"OneByDefault", 1, 3, 1},
                                           LoopCase{"Three", 3, 5, 3}),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace grovekeep::testing
