#pragma once
// EngineTest: the fixture every engine, game and scenario test starts from. SetUp puts the
// process back to its start (ProcessState::ResetAll), installs the engine's systems
// (Systems::Install, no renderer), runs on a ManualClock (1/60 s per
// frame), headless, with PlayerPrefs in a fresh temporary file and Resources at the
// source assets/ (SetRoot in the test for fixtures). TearDown resets again.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Clock.h"

namespace engine::testing {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs n frames.
    void StepFrames(int n);
    // Runs frames until at least `seconds` of clock time have passed (ceil(seconds / step)).
    void StepSeconds(float seconds);
    // Runs frames, pausing a millisecond between them, until done() holds (true) or ten
    // seconds of real time have passed (false): for results that worker threads post.
    bool StepUntil(const std::function<bool()>& done);
    ManualClock& clock() { return *clock_; }
    // A fresh folder for this test, removed in TearDown.
    const std::filesystem::path& tempDir() const { return tempDir_; }
    // The preferences file this test uses (inside tempDir()).
    std::filesystem::path prefsPath() const { return tempDir_ / "prefs.json"; }

    // tests/fixtures/<relative>
    static std::filesystem::path FixturePath(std::string_view relative = "");
    // assets/ of the source tree.
    static std::filesystem::path SourceAssets();

private:
    std::shared_ptr<ManualClock> clock_;
    std::filesystem::path tempDir_;
};

}  // namespace engine::testing
