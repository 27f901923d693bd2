#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Clock.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Systems.h"
#include "tests/support/EngineTest.h"

namespace grovekeep::testing {

// The engine test start, over the game-core fixtures (tests/fixtures/gamecore) on a
// device set to Russian. Restart() puts the process back to its start over the same
// preference file, as a second run of the game.
class GameCoreTest : public engine::testing::EngineTest {
protected:
    static std::filesystem::path FixtureRoot() { return FixturePath("gamecore"); }

    void SetUp() override {
        EngineTest::SetUp();
        UseFixtures();
    }

    void Restart() {
        engine::ProcessState::ResetAll();
        engine::Systems::Install();
        engine::Time::UseClock(std::make_shared<engine::ManualClock>());
        engine::Application::SetHeadless(true);
        engine::PlayerPrefs::SetPath(prefsPath());
        engine::Application::SetPersistentDataPath((tempDir() / "data").string());
        UseFixtures();
    }

    // Sets the device language for this and later runs ("Russian", "Ukrainian", ...).
    void SetDeviceLanguage(std::string name) {
        deviceLanguage_ = std::move(name);
        engine::Application::SetSystemLanguageOverride(deviceLanguage_);
    }

    // The clock of the current run.
    static engine::ManualClock& currentClock() { return *engine::Time::manualClock(); }

private:
    void UseFixtures() {
        engine::Resources::SetRoot(FixtureRoot());
        engine::Application::SetSystemLanguageOverride(deviceLanguage_);
    }

    std::string deviceLanguage_ = "Russian";
};

}  // namespace grovekeep::testing
