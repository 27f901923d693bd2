// The exam scene headless on the manual clock:
// - frames while a question's four pictures fly into their quarters at 1920 x 1080 (median
//   and 99th percentile ms per frame over the first three questions; the frame that loads
//   and draws the pictures is among them);
// - loading a question's four pictures (picture, metadata and name of four cards, from
//   disk each time);
// - ten whole exams in a row, each left through the rabbit's finale: the pictures still
//   counted as loaded afterwards (0 when every exam gave its own back) and the peak
//   resident memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/ExamScene.h"
#include "bench/FrameTimes.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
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
#include "game/exam/ExamCardPlayer.h"
#include "game/exam/ExamCardView.h"
#include "game/study/LevelController.h"

namespace {

using namespace grovekeep;

void SetUpEngine(std::unique_ptr<engine::RenderBackend> backend) {
    engine::ProcessState::ResetAll();
    engine::Time::UseClock(std::make_shared<engine::ManualClock>());
    engine::Resources::SetRoot(GROVEKEEP_SOURCE_ASSETS);
    engine::PlayerPrefs::SetPath(std::filesystem::temp_directory_path() /
                                 "grovekeep-bench-prefs.json");
    engine::Systems::Install(std::move(backend));
    engine::AudioClip::RegisterLoader();
    engine::Random::InitState(11);
}
void SetUpEngine(int width, int height) {
    SetUpEngine(engine::RenderBackend::CreateHeadless(width, height));
}

// All four pictures between the middle of their quarters and outside: flying in.
bool FourFlyingIn(const ExamCardPlayer& player) {
    if (player.views.size() != 4) return false;
    return std::all_of(player.views.begin(), player.views.end(), [](const auto& v) {
        return v && v->realPosShift > 1 && v->realPosShift < 3 && v->posShift < v->realPosShift;
    });
}

void FlyInFrames(benchmark::State& state, bench::Surface surface) {
    std::vector<double> ms;
    for (auto _ : state) {
        state.PauseTiming();
        auto backend = bench::MakeBackend(state, surface, 1920, 1080);
        if (!backend) return;
        SetUpEngine(std::move(backend));
        LevelController::CurrentLevel = 0;
        ExamSceneHandles scene = BuildExamScene(engine::SceneManager::GetActiveScene(), {});
        engine::Engine::Step();
        scene.player->DebugPlay();  // every question answered after 2 s
        state.ResumeTiming();
        bool flying = false;
        for (int frame = 0; frame < 60 * 40 && scene.player->questionCount() <= 3; ++frame) {
            const int asked = scene.player->questionCount();
            auto t0 = std::chrono::steady_clock::now();
            engine::Engine::Step();
            const double step =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                    .count();
            // The frame that set them off (cards chosen, loaded and drawn) counts too.
            const bool now = FourFlyingIn(*scene.player);
            if ((now || flying) && asked < 3) ms.push_back(step);
            flying = now;
        }
    }
    bench::ReportFrameTimes(state, ms);
    engine::ProcessState::ResetAll();
}
[[maybe_unused]] const bool kFlyInRegistered = bench::RegisterOnBothSurfaces(
    "BM_ExamScene_FourPicturesFlyIn_1920x1080",
    "BM_ExamScene_FourPicturesFlyIn_InAWindow_1920x1080", FlyInFrames);

void BM_ExamScene_LoadQuestionPictures(benchmark::State& state) {
    SetUpEngine(640, 360);
    const auto level = WordCardInfoList::GetListByIndex(0);
    std::vector<std::shared_ptr<WordCard>> cards;
    for (size_t i = 0; i < 4; ++i) cards.push_back(std::make_shared<WordCard>((*level)[i]));
    for (auto _ : state) {
        for (const auto& card : cards) card->Load();
        state.PauseTiming();
        // Unloading drops them from the cache: the next load reads the files again.
        for (const auto& card : cards) card->UnLoad();
        state.ResumeTiming();
    }
    engine::ProcessState::ResetAll();
}
BENCHMARK(BM_ExamScene_LoadQuestionPictures)->Unit(benchmark::kMillisecond);

void BM_ExamScene_TenExamsLoadCount(benchmark::State& state) {
    int loadedAfter = 0;
    for (auto _ : state) {
        SetUpEngine(320, 180);
        int menuLoads = 0;
        engine::SceneManager::Register(0, "Scene_Main",
                                       [&menuLoads](engine::Scene&) { ++menuLoads; });
        for (int exam = 0; exam < 10; ++exam) {
            LevelController::CurrentLevel = exam % 3;
            engine::SceneManager::Register(2, std::string(kExamSceneName),
                                           [](engine::Scene& s) { BuildExamScene(s, {}); });
            engine::SceneManager::LoadScene(std::string(kExamSceneName));
            // Loaded at the end of the first frame, started in the second.
            engine::Engine::Step();
            engine::Engine::Step();
            // Every question answered after 2 s.
            if (auto* player = engine::FindObjectOfType<ExamCardPlayer>()) player->DebugPlay();
            const int before = menuLoads;
            for (int frame = 0; frame < 60 * 120 && menuLoads == before; ++frame)
                engine::Engine::Step();
            engine::Engine::Step();
        }
        loadedAfter = 0;
        for (const auto& [name, count] : WordCard::registeredAssets()) loadedAfter += count;
        state.counters["exams_finished"] = static_cast<double>(menuLoads);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["pictures_loaded_after"] = loadedAfter;
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    engine::ProcessState::ResetAll();
}
BENCHMARK(BM_ExamScene_TenExamsLoadCount)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
