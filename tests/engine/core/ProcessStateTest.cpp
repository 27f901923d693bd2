#include <gtest/gtest.h>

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
    ProcessState::Register("TestLevel", [] { currentLevel = -1; });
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
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Russian);
    StepFrames(1);  // the posted task is gone
}

}  // namespace
}  // namespace engine::testing
