#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/ProcessState.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"

namespace grovekeep::testing {

// Process-start state over the game-core fixtures: resources from
// tests/fixtures/gamecore, a preference file of the test's own, a Russian device.
class GameCoreTest : public ::testing::Test {
 protected:
  static std::filesystem::path FixtureRoot() { return std::filesystem::path(GROVEKEEP_TEST_FIXTURES) / "gamecore"; }

  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("gamecore-") + info->test_suite_name() + "-" + info->name() + ".json";
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    prefsFile_ = std::filesystem::path(::testing::TempDir()) / name;
    std::filesystem::remove(prefsFile_);
    Restart();
  }

  void TearDown() override {
    engine::ProcessState::ResetAll();
    std::filesystem::remove(prefsFile_);
  }

  // Back to process-start values over the same preference file and device language.
  void Restart() {
    engine::ProcessState::ResetAll();
    engine::PlayerPrefs::SetPath(prefsFile_);
    engine::Resources::SetRoot(FixtureRoot());
    engine::Application::SetSystemLanguageOverride(deviceLanguage_);
  }

  // Sets the device language for this and later runs ("Russian", "Ukrainian", ...).
  void SetDeviceLanguage(std::string name) {
    deviceLanguage_ = std::move(name);
    engine::Application::SetSystemLanguageOverride(deviceLanguage_);
  }

  std::filesystem::path prefsFile_;
  std::string deviceLanguage_ = "Russian";
};

}  // namespace grovekeep::testing
