// The card scene headless at 1920 x 1080 on the manual clock:
// - frames while a ten-letter word bursts out and its letters fly and lie about (median
//   and 99th percentile ms per frame over the first five seconds of play);
// - a frame whose frost moved (the frost effect redrawn and shown), and one where it did not;
// - the process's peak resident memory after building and playing the scene (getrusage).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/CardScene.h"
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
#include "game/content/WordCardInfo.h"
#include "game/spelling/WordCardView.h"

namespace {

using namespace grovekeep;

CardSceneHandles BuildTenLetterCard() {
    engine::ProcessState::ResetAll();
    engine::Systems::Install();
    engine::Time::UseClock(std::make_shared<engine::ManualClock>());
    engine::Resources::SetRoot(GROVEKEEP_SOURCE_ASSETS);
    engine::PlayerPrefs::SetPath(std::filesystem::temp_directory_path() /
                                 "grovekeep-bench-prefs.json");
    engine::Systems::Install(engine::RenderBackend::CreateHeadless(1920, 1080));
    engine::AudioClip::RegisterLoader();
    engine::Random::InitState(11);
    CardSceneOptions options;
    // БАРСУКБАРС: ten letters, the badger's picture.
    options.info =
        std::make_shared<const WordCardInfo>("Ба-р-су-к-Ба-р-с", "badger", WordCardMode::studyCard);
    auto scene = BuildCardScene(engine::SceneManager::GetActiveScene(), options);
    return scene ? *scene : CardSceneHandles{};
}

void BM_CardScene_TenLetterBurst_1920x1080(benchmark::State& state) {
    std::vector<double> ms;
    for (auto _ : state) {
        state.PauseTiming();
        CardSceneHandles scene = BuildTenLetterCard();
        state.ResumeTiming();
        for (int frame = 0; frame < 300; ++frame) {
            auto t0 = std::chrono::steady_clock::now();
            engine::Engine::Step();
            ms.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                    .count());
        }
    }
    bench::ReportFrameTimes(state, ms);
    engine::ProcessState::ResetAll();
}
BENCHMARK(BM_CardScene_TenLetterBurst_1920x1080)->Unit(benchmark::kMillisecond)->Iterations(1);

// A frame whose frost moved (the redraw into the view's texture and the frame that shows
// it) next to a frame where it did not: the difference is what a melting frost costs.
void FrostFrames(benchmark::State& state, bool melting) {
    CardSceneHandles scene = BuildTenLetterCard();
    for (int i = 0; i < 5; ++i) engine::Engine::Step();
    float amount = 0.3f;
    for (auto _ : state) {
        amount = amount > 0.7f ? 0.3f : amount + 0.01f;
        if (melting) scene.view->ApplyShaderToImage(amount);
        engine::Engine::Step();
    }
    state.counters["redraws"] = static_cast<double>(scene.view->drawCount());
    engine::ProcessState::ResetAll();
}
void BM_CardScene_FrostRedraw(benchmark::State& state) {
    FrostFrames(state, true);
}
void BM_CardScene_FrameWithoutFrostChange(benchmark::State& state) {
    FrostFrames(state, false);
}
BENCHMARK(BM_CardScene_FrostRedraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CardScene_FrameWithoutFrostChange)->Unit(benchmark::kMillisecond);

// A card opened on the page: its picture loaded, then drawn frosted for the first time
// (the frosted copy of a new picture is made: blur, milky layer, needles). Two cards take
// turns so that every draw meets a new picture.
void BM_CardScene_CardLoadAndFirstFrost(benchmark::State& state) {
    CardSceneHandles scene = BuildTenLetterCard();
    for (int i = 0; i < 5; ++i) engine::Engine::Step();
    const std::shared_ptr<WordCard> cards[2] = {
        std::make_shared<WordCard>(
            std::make_shared<const WordCardInfo>("Ё-ж", "hedgehog", WordCardMode::studyCard)),
        std::make_shared<WordCard>(
            std::make_shared<const WordCardInfo>("Со-ва", "owl", WordCardMode::studyCard))};
    int turn = 0;
    for (auto _ : state) {
        const std::shared_ptr<WordCard>& card = cards[turn++ % 2];
        scene.view->DisplayCard(card, 0.8f);
        state.PauseTiming();
        card->UnLoad();
        state.ResumeTiming();
    }
    engine::ProcessState::ResetAll();
}
BENCHMARK(BM_CardScene_CardLoadAndFirstFrost)->Unit(benchmark::kMillisecond);

void BM_CardScene_PeakMemory(benchmark::State& state) {
    for (auto _ : state) {
        CardSceneHandles scene = BuildTenLetterCard();
        for (int frame = 0; frame < 600; ++frame) engine::Engine::Step();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    engine::ProcessState::ResetAll();
}
BENCHMARK(BM_CardScene_PeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
