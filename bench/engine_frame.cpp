// Engine frame overhead: 1,000 active behaviours (Update + LateUpdate) and 200 routines,
// headless on the manual clock, no systems. Reported per frame (µs).
#include <benchmark/benchmark.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"
#include "engine/runtime/Systems.h"

namespace {

using namespace engine;

struct Worker : Behaviour {
    int updates = 0;
    void Update() override { ++updates; }
    // Handing the count to DoNotOptimize keeps the compiler from dropping the increments in Update
    // as unused work.
    void LateUpdate() override { benchmark::DoNotOptimize(updates); }
};

// The loop starts another hour's wait whenever one ends, so the routine never finishes and the
// number of waiting routines holds.
Routine WaitLong() {
    for (;;) co_await Seconds(3600.0f);
}

// Writes through `counter` on each resume, so the pointed-to int must outlive the routine; the
// benches keep it in a local and call ResetAll before returning.
Routine EveryFrame(int* counter) {
    for (;;) {
        co_await NextFrame();
        ++*counter;
    }
}

// resumeEveryFrame: the 200 routines resume each frame instead of only being checked.
void Build(bool resumeEveryFrame, int* counter) {
    ProcessState::ResetAll();
    Systems::Install();
    for (int i = 0; i < 1000; ++i) {
        auto* w = GameObject::Create("Worker")->AddComponent<Worker>();
        // Every fifth worker gets a routine: i = 0, 5, ... 995 makes 200 of the 1,000.
        if (i % 5 == 0) w->StartRoutine(resumeEveryFrame ? EveryFrame(counter) : WaitLong());
    }
    Engine::Step();  // Start calls are not part of the steady frame
}

void BM_EngineFrame_1000Behaviours_200WaitingRoutines(benchmark::State& state) {
    int counter = 0;
    Build(false, &counter);
    for (auto _ : state) Engine::Step();
    state.counters["frames"] = static_cast<double>(Time::frameCount());
    ProcessState::ResetAll();
}
BENCHMARK(BM_EngineFrame_1000Behaviours_200WaitingRoutines)->Unit(benchmark::kMicrosecond);

void BM_EngineFrame_1000Behaviours_200ResumingRoutines(benchmark::State& state) {
    int counter = 0;
    Build(true, &counter);
    for (auto _ : state) Engine::Step();
    // Makes the total the routines wrote count as used, so their increments stay part of the
    // measured work.
    benchmark::DoNotOptimize(counter);
    ProcessState::ResetAll();
}
BENCHMARK(BM_EngineFrame_1000Behaviours_200ResumingRoutines)->Unit(benchmark::kMicrosecond);

// One iteration covers 100 creations, 100 Destroy calls and one frame, so the reported time is per
// batch, not per object.
void BM_CreateAndDestroy_100Objects(benchmark::State& state) {
    ProcessState::ResetAll();
    Systems::Install();
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i)
            Destroy(GameObject::Create("Temp")->AddComponent<Worker>()->gameObject());
        Engine::Step();
    }
    ProcessState::ResetAll();
}
BENCHMARK(BM_CreateAndDestroy_100Objects)->Unit(benchmark::kMicrosecond);

}  // namespace
