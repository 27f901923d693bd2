#pragma once
// AnalyticsClient: usage events kept on this machine. Each event is one JSON line
//   {"time":"2026-05-01T09:30:00.250Z","event":"ExamFinished","params":{"Level":"3","Stars":2}}
// appended to $XDG_STATE_HOME/<product>/analytics.jsonl (readable with jq). A writer thread
// does the disk work, so sending costs the main thread a lock and a move; the file turns
// into analytics.1.jsonl (replacing an older one) at the size bound. Turned off, the client
// still answers but drops every event and never makes a file or folder. A write that fails
// (full disk, unwritable folder) is logged once; events are dropped until writing works again.
//
//   AnalyticsClient::Configure({.enabled = true});
//   AnalyticsClient::CheckDependencies([](DependencyStatus s) { ... });  // on the main thread
//   AnalyticsClient::DefaultInstance()->LogEvent("Start", {{"Kind", "Regular"}});
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/services/DependencyStatus.h"

namespace engine {

struct AnalyticsConfig {
    bool enabled = true;               // off: events are dropped, nothing is written
    std::filesystem::path file;        // empty: XdgDirs::StateHome() / "analytics.jsonl"
    uintmax_t rotateBytes = 1u << 20;  // a file this big is rotated before the next write
    size_t maxPending = 10000;         // events waiting for the disk beyond this are dropped
};

class AnalyticsClient {
public:
    using Value = std::variant<std::string, int64_t, double>;
    struct Parameter {
        std::string name;
        Value value;
    };

    // Main thread, before the dependency check; a ProcessState reset restores the defaults.
    static void Configure(AnalyticsConfig config);
    static const AnalyticsConfig& config();
    // The events file in use (the configured one or the default).
    static std::filesystem::path file();
    // Checks the configuration; `done` runs on the main thread at the start of a later frame.
    // Available unless no file can be named.
    static void CheckDependencies(std::function<void(DependencyStatus)> done);
    // The client once a check said Available, else nullptr.
    static AnalyticsClient* DefaultInstance();
    // Blocks until every queued event is on disk (the normal exit does it; tests too).
    static void Flush();

    // Queues one event, parameters in order. Main thread; never waits on the disk.
    void LogEvent(std::string_view name, std::vector<Parameter> parameters);

    AnalyticsClient(const AnalyticsClient&) = delete;
    AnalyticsClient& operator=(const AnalyticsClient&) = delete;
    ~AnalyticsClient();

private:
    struct Writer;
    explicit AnalyticsClient(AnalyticsConfig config);
    friend struct AnalyticsState;
    std::unique_ptr<Writer> writer_;
    bool enabled_;
};

}  // namespace engine
