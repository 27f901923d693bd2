// The play scene on the manual clock:
// - one frame of a cube page turn at 1920 x 1080, 2560 x 1440 and 3840 x 2160 (median and
//   99th percentile ms per frame over the turns of a button move, camera B's snapshot frame
//   included), headless and in a window;
// - one page change: the page that fell behind unloads its card and loads the card that came
//   into reach (picture, metadata, name recording, frosted view), as the page ring does.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/PlayScene.h"
#include "bench/FrameTimes.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Systems.h"
#include "game/content/WordCard.h"
#include "game/content/WordCardInfoList.h"
#include "game/content/WordCardList.h"
#include "game/study/LevelController.h"
#include "game/study/MyPage.h"
#include "game/study/MyPageController.h"
#include "game/study/MyTransitionController.h"

namespace {

using namespace grovekeep;
using Clock = std::chrono::steady_clock;

// Level 1 with its cards opened: the first pages may be turned at once.
PlaySceneHandles BuildOpenedLevel(std::unique_ptr<engine::RenderBackend> backend =
                                      engine::RenderBackend::CreateHeadless(1920, 1080)) {
    engine::ProcessState::ResetAll();
    engine::Systems::Install();
    engine::Time::UseClock(std::make_shared<engine::ManualClock>());
    engine::Resources::SetRoot(GROVEKEEP_SOURCE_ASSETS);
    const auto prefs = std::filesystem::temp_directory_path() / "grovekeep-bench-play-prefs.json";
    std::filesystem::remove(prefs);
    engine::PlayerPrefs::SetPath(prefs);
    engine::Systems::Install(std::move(backend));
    engine::AudioClip::RegisterLoader();
    engine::Random::InitState(11);
    WordCardInfoList::SetOpenCardCount(0, 6);
    LevelController::CurrentLevel = 0;
    PlaySceneHandles scene = BuildPlayScene(engine::SceneManager::GetActiveScene());
    for (int i = 0; i < 30; ++i) engine::Engine::Step();  // pages built, loaded and at rest
    return scene;
}

double Ms(Clock::time_point since) {
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

void CubeTurnFrames(benchmark::State& state, bench::Surface surface, int width, int height) {
    std::vector<double> ms;
    for (auto _ : state) {
        state.PauseTiming();
        auto backend = bench::MakeBackend(state, surface, width, height);
        if (!backend) return;
        PlaySceneHandles scene = BuildOpenedLevel(std::move(backend));
        state.ResumeTiming();
        MyPageController& c = *scene.controller;
        // Forward over the five opened pages and back: ten button moves of 0.8 s each.
        for (int move = 0; move < 10; ++move) {
            if (move < 5)
                c.SnapToNextItem();
            else
                c.SnapToPreviousItem();
            while (c.IsMoveRunning()) {
                const auto t0 = Clock::now();
                engine::Engine::Step();
                if (c.transCon->isWorking) ms.push_back(Ms(t0));
            }
            for (int i = 0; i < 3; ++i) engine::Engine::Step();  // the new page settles
        }
    }
    bench::ReportFrameTimes(state, ms);
    engine::ProcessState::ResetAll();
}
void CubeTurnFrames1080(benchmark::State& state, bench::Surface surface) {
    CubeTurnFrames(state, surface, 1920, 1080);
}
void CubeTurnFrames1440(benchmark::State& state, bench::Surface surface) {
    CubeTurnFrames(state, surface, 2560, 1440);
}
void CubeTurnFrames2160(benchmark::State& state, bench::Surface surface) {
    CubeTurnFrames(state, surface, 3840, 2160);
}
// Big screens too: a frame's cost grows with its pixels (about 5 ms a megapixel before).
[[maybe_unused]] const bool kCubeTurnRegistered =
    bench::RegisterOnBothSurfaces("BM_PlayScene_CubeTurnFrame_1920x1080",
                                  "BM_PlayScene_CubeTurnFrame_InAWindow_1920x1080",
                                  CubeTurnFrames1080) &&
    bench::RegisterOnBothSurfaces("BM_PlayScene_CubeTurnFrame_2560x1440",
                                  "BM_PlayScene_CubeTurnFrame_InAWindow_2560x1440",
                                  CubeTurnFrames1440) &&
    bench::RegisterOnBothSurfaces("BM_PlayScene_CubeTurnFrame_3840x2160",
                                  "BM_PlayScene_CubeTurnFrame_InAWindow_3840x2160",
                                  CubeTurnFrames2160);

void BM_PlayScene_PageChange(benchmark::State& state) {
    PlaySceneHandles scene = BuildOpenedLevel();
    MyPageController& c = *scene.controller;
    MyPage* page = c.NextPage();
    const auto& cards = c.cards->wordCardList;
    std::vector<double> ms;
    size_t k = 2;
    for (auto _ : state) {
        // A card no page holds, so its resources really load.
        k = k + 1 < cards.size() - 1 ? k + 1 : 2;
        const auto t0 = Clock::now();
        page->Unload();
        page->InitAndLoad(cards[k]);
        ms.push_back(Ms(t0));
    }
    bench::ReportFrameTimes(state, ms);
    engine::ProcessState::ResetAll();
}
BENCHMARK(BM_PlayScene_PageChange)->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace
