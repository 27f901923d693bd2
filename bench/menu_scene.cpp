// The level menu headless on the manual clock:
// - building the menu scene and running its first frame (the in-process part of start-up;
//   bench/menu_startup.sh measures the whole process, headless and in a window);
// - one frame of the menu at rest (title dropped in, nothing touched) at 1920x1080 and at
//   1024x768: the shine and the pulse of the level to play next still move.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "app/CommandLine.h"
#include "app/SceneRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Font.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Systems.h"

namespace {

void StartProcess(int width, int height) {
    engine::ProcessState::ResetAll();
    engine::Systems::Install();
    engine::Time::UseClock(std::make_shared<engine::ManualClock>());
    engine::Application::SetHeadless(true);
    engine::Resources::SetRoot(GROVEKEEP_SOURCE_ASSETS);
    engine::Font::SetDefaultSearchPath(engine::Resources::root() / "Fonts");
    // Levels 1 to 5 passed, not a new install (no welcome popup).
    const auto prefs = std::filesystem::temp_directory_path() / "grovekeep-bench-menu.json";
    std::ofstream(prefs) << R"({"version": 1, "floats": {}, "strings": {"AppVersionList": "10"},
        "ints": {"Level-0": 3, "Level-1": 1, "Level-2": 2, "Level-3": 3, "Level-4": 1}})";
    engine::PlayerPrefs::SetPath(prefs);
    engine::Systems::Install(engine::RenderBackend::CreateHeadless(width, height));
    engine::AudioClip::RegisterLoader();
    engine::Random::InitState(3);
    grovekeep::RegisterScenes(grovekeep::CommandLineOptions{});
}

void BM_Menu_BuildAndFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        StartProcess(1920, 1080);
        state.ResumeTiming();
        engine::SceneManager::LoadScene(0);
        engine::SceneManager::ApplyPendingLoad();
        engine::Engine::Step();
    }
    engine::ProcessState::ResetAll();
}
BENCHMARK(BM_Menu_BuildAndFirstFrame)->Unit(benchmark::kMillisecond);

void BM_Menu_FrameAtRest(benchmark::State& state) {
    StartProcess(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    engine::SceneManager::LoadScene(0);
    engine::SceneManager::ApplyPendingLoad();
    for (int frame = 0; frame < 120; ++frame) engine::Engine::Step();  // settled
    for (auto _ : state) engine::Engine::Step();
    engine::ProcessState::ResetAll();
}
BENCHMARK(BM_Menu_FrameAtRest)
    ->Args({1920, 1080})
    ->Args({1024, 768})
    ->Unit(benchmark::kMillisecond);

}  // namespace
