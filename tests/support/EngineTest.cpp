/*
 * Gives tests a clean process, a clock they drive by hand and throwaway folders. The work is split
 * in two: a global environment sets the product identity and redirects the home folders once per
 * test program, and EngineTest then resets the process and sets up its own preferences and data
 * folder around each test. The stepping helpers all advance the game through Engine::Step.
 */
#include "tests/support/EngineTest.h"

#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Product.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Systems.h"

#ifndef GROVEKEEP_TEST_FIXTURES
// A relative fallback, resolved against the working directory when the build defines no path.
#define GROVEKEEP_TEST_FIXTURES "tests/fixtures"
#endif
#ifndef GROVEKEEP_SOURCE_ASSETS
#define GROVEKEEP_SOURCE_ASSETS "assets"
#endif

namespace engine::testing {

namespace fs = std::filesystem;

namespace {

// mkdtemp overwrites the six X characters in place, so it needs a writable string, and pattern
// holds the real folder name afterwards.
fs::path MakeTempDir(const char* prefix) {
    std::string pattern = (fs::temp_directory_path() / (std::string(prefix) + "XXXXXX")).string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    return pattern;
}

// Keeps every test program away from the user's real configuration and data folders,
// even in tests that do not use the fixture.
class IsolatedHome : public ::testing::Environment {
public:
    void SetUp() override {
        // The program's identity, as main sets it (it outlives the resets between tests).
        Product::Set({
            .name = "Grovekeep",
            .folder = "grovekeep",
            .defaultFontFile = "Andika-Regular.ttf",
            .systemFontFile = "/usr/share/fonts/truetype/andika/Andika-Regular.ttf",
        });
        dir_ = MakeTempDir("grovekeep-tests-");
        // The final 1 replaces values from the user's shell. The SDL drivers below pass 0, so a
        // driver already set there stays in force.
        setenv("XDG_CONFIG_HOME", (dir_ / "config").c_str(), 1);
        setenv("XDG_DATA_HOME", (dir_ / "data").c_str(), 1);
        setenv("XDG_STATE_HOME", (dir_ / "state").c_str(), 1);
        setenv("XDG_CACHE_HOME", (dir_ / "cache").c_str(), 1);
        // No test opens a real display or sound card unless it asks for one itself.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        PlayerPrefs::SetPath(dir_ / "config" / "grovekeep" / "prefs.json");
    }
    void TearDown() override {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing during clean-up.
        fs::remove_all(dir_, ec);
    }

private:
    fs::path dir_;
};

// This initializer registers the environment before main runs the tests. GoogleTest takes
// ownership and deletes it, so nothing here may.
[[maybe_unused]] ::testing::Environment* const g_home =
    ::testing::AddGlobalTestEnvironment(new IsolatedHome);

}  // namespace

// The reset comes first, so that the systems, clock and paths are set on a clean process.
void EngineTest::SetUp() {
    ProcessState::ResetAll();
    Systems::Install();
    clock_ = std::make_shared<ManualClock>();
    Time::UseClock(clock_);
    Application::SetHeadless(true);
    tempDir_ = MakeTempDir("grovekeep-test-");
    PlayerPrefs::SetPath(prefsPath());
    Application::SetPersistentDataPath((tempDir_ / "data").string());
    Resources::SetRoot(SourceAssets());
}

void EngineTest::TearDown() {
    ProcessState::ResetAll();
    std::error_code ec;
    fs::remove_all(tempDir_, ec);
}

void EngineTest::StepFrames(int n) {
    for (int i = 0; i < n; ++i) Engine::Step();
}

// The condition is checked before the first step, so one that already holds costs no frame. The
// limit is real time, not clock time: with a millisecond's sleep per frame, ten seconds allow up
// to about 10,000 frames, or some 166 s on a 1/60 s clock.
bool EngineTest::StepUntil(const std::function<bool()>& done) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        Engine::Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void EngineTest::StepSeconds(float seconds) {
    // The small subtraction absorbs rounding: 0.1f is slightly above 0.1, so its quotient can land
    // just over 6, which ceil alone would turn into 7 frames.
    int frames = static_cast<int>(std::ceil(seconds / clock_->frameStep() - 1e-6));
    StepFrames(frames);
}

fs::path EngineTest::FixturePath(std::string_view relative) {
    return fs::path(GROVEKEEP_TEST_FIXTURES) / fs::path(std::string(relative));
}

fs::path EngineTest::SourceAssets() {
    return GROVEKEEP_SOURCE_ASSETS;
}

}  // namespace engine::testing
