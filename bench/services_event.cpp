// Sending one analytics event on the main thread (target: under 5 µs): the client's queue
// alone, and the game's FBA::LogEvent with its log lines (console at warnings, as a
// quiet terminal). The writer thread's disk work is flushed outside the timing every 1000
// events, so the queue never fills and nothing is measured on the drop path.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/ProcessState.h"
#include "engine/services/AnalyticsClient.h"
#include "game/services/FBA.h"

namespace {

using namespace engine;

std::filesystem::path BenchFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "grovekeep-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return std::filesystem::temp_directory_path();
    return pattern;
}

template <class Send>
void RunSends(benchmark::State& state, Send send) {
    ProcessState::ResetAll();
    const auto folder = BenchFolder();
    AnalyticsClient::Configure({.file = folder / "analytics.jsonl"});
    grovekeep::FBA::Initialize();
    MainThread::RunPending();
    Log::SetConsoleLevel(LogLevel::Warning);
    int n = 0;
    for (auto _ : state) {
        send();
        if (++n % 1000 == 0) {
            state.PauseTiming();
            AnalyticsClient::Flush();
            state.ResumeTiming();
        }
    }
    AnalyticsClient::Flush();
    Log::SetConsoleLevel(LogLevel::Info);
    ProcessState::ResetAll();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

void BM_AnalyticsClientSendEvent(benchmark::State& state) {
    RunSends(state, [] {
        AnalyticsClient::DefaultInstance()->LogEvent(
            "ExamFinished",
            {{"Level", std::string("3")}, {"Stars", int64_t(2)}, {"Time_s", int64_t(41)}});
    });
}
BENCHMARK(BM_AnalyticsClientSendEvent)->Unit(benchmark::kMicrosecond);

void BM_FBALogEvent(benchmark::State& state) {
    using grovekeep::FBA;
    RunSends(state, [] {
        FBA::LogEvent("ExamFinished",
                      {FBA::Param("Level", "3"), FBA::Param("Stars", 2), FBA::Param("Time_s", 41)});
    });
}
BENCHMARK(BM_FBALogEvent)->Unit(benchmark::kMicrosecond);

}  // namespace
