#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/MainThread.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/EngineTest.h"

namespace engine::testing {
namespace {

class ProcessStateTest : public EngineTest {};

// One call puts every process-wide state back to its start; a game class registers its own.
TEST_F(ProcessStateTest, ResetAllPutsEveryStateBackToItsStart) {
    static int currentLevel = -1;  // a game static, as LevelController keeps it
    ProcessState::Register("TestLevel", ProcessLayer::Game, [] { currentLevel = -1; });
    currentLevel = 5;

    Random::InitState(99);
    Random::InitState(5489);
    uint32_t firstAfterDefaultSeed = Random::NextUInt();
    Random::InitState(99);
    Time::SetTimeScale(0.25f);
    StepFrames(3);
    MainThread::Post([] { FAIL() << "a task posted before the reset must not run after it"; });
    Resources::SetRoot(FixturePath("resources"));
    ASSERT_TRUE(Resources::Load<TextAsset>("Texts/a"));
    PlayerPrefs::SetInt("Level-1", 3);  // not saved
    Application::SetSystemLanguageOverride("Ukrainian");
    Application::SetVersion("9.9.9");
    Screen::SetSize(10, 10, 10);
    Engine::RequestQuit();

    ProcessState::ResetAll();
    EXPECT_EQ(currentLevel, -1);
    EXPECT_EQ(Random::NextUInt(), firstAfterDefaultSeed);
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(MainThread::pendingCount(), 0u);
    EXPECT_EQ(Resources::cachedCount(), 0u);
    EXPECT_FALSE(PlayerPrefs::HasKey("Level-1"));
    EXPECT_NE(Application::version(), "9.9.9");
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_FALSE(Engine::quitRequested());
    setenv("LANG", "ru_RU.UTF-8", 1);
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    unsetenv("LANGUAGE");
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Russian);
    StepFrames(1);  // the posted task is gone
}

// Resets run layer by layer (core, engine, game, app), by name within a layer: the order is
// the same whichever file registered first.
TEST_F(ProcessStateTest, ResetsRunByLayerThenByName) {
    std::vector<std::string> ran;
    ProcessState::Register("Test.Zeta", ProcessLayer::App, [&] { ran.push_back("Test.Zeta"); });
    ProcessState::Register("Test.Beta", ProcessLayer::Game, [&] { ran.push_back("Test.Beta"); });
    ProcessState::Register("Test.Alpha", ProcessLayer::Game, [&] { ran.push_back("Test.Alpha"); });
    ProcessState::Register("Test.Core", ProcessLayer::Core, [&] { ran.push_back("Test.Core"); });
    ProcessState::ResetAll();
    EXPECT_EQ(ran, (std::vector<std::string>{"Test.Core", "Test.Alpha", "Test.Beta", "Test.Zeta"}));
    const auto order = ProcessState::resetOrder();
    auto at = [&](const std::string& name) {
        return std::find(order.begin(), order.end(), name) - order.begin();
    };
    EXPECT_LT(at("Time"), at("Input"));  // the engine's own states: core before the rest
    EXPECT_LT(at("Input"), at("InputQueue"));
    for (const char* name : {"Test.Zeta", "Test.Beta", "Test.Alpha", "Test.Core"})
        ProcessState::Register(name, ProcessLayer::App, [] {});  // inert for later tests
}

}  // namespace
}  // namespace engine::testing
