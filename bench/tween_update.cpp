// One frame's update of 500 running tweens: plain floats, and transforms (the
// shortcut path with its target checks).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Systems.h"
#include "engine/tween/Tweens.h"

namespace {

using namespace engine;

// The tweens read and write through pointers into `values`, so the vector is sized up front and
// must not grow while they run.
void BM_TweenUpdate500Floats(benchmark::State& state) {
    ProcessState::ResetAll();
    Systems::Install();
    std::vector<float> values(500, 0.f);
    for (size_t i = 0; i < values.size(); ++i) {
        float* v = &values[i];
        // Endless yoyo loops keep all 500 running however many iterations are timed. Durations go
        // from 0.5 s to 0.999 s and the eases rotate by index, so the turning points spread over
        // different frames.
        Tweens::Float([v] { return *v; }, [v](float x) { *v = x; }, 1.f,
                      0.5f + 0.001f * static_cast<float>(i))
            .SetLoops(-1, LoopType::Yoyo)
            .SetEase(static_cast<Ease>(i % kEaseCount));
    }
    Tweens::Update(0, 0);  // start values
    for (auto _ : state) {
        Tweens::Update(1.f / 60, 1.f / 60);
        // Makes the written floats count as used, so the compiler can't drop the stores.
        benchmark::DoNotOptimize(values.data());
    }
    ProcessState::ResetAll();
}
BENCHMARK(BM_TweenUpdate500Floats)->Unit(benchmark::kMicrosecond);

// Unlike the floats, these share one duration, target and ease setting, so they all turn round on
// the same frame, about every 60 updates.
void BM_TweenUpdate500Transforms(benchmark::State& state) {
    ProcessState::ResetAll();
    Systems::Install();
    for (int i = 0; i < 500; ++i) {
        GameObject* go = GameObject::Create("Tile");
        DOLocalMove(go->transform(), Vector3(100, 50, 0), 1.f).SetLoops(-1, LoopType::Yoyo);
    }
    Tweens::Update(0, 0);
    for (auto _ : state) Tweens::Update(1.f / 60, 1.f / 60);
    ProcessState::ResetAll();
}
BENCHMARK(BM_TweenUpdate500Transforms)->Unit(benchmark::kMicrosecond);

}  // namespace
