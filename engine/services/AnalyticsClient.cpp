/*
 * Queues named events on the calling thread and appends them as JSON lines to a file from one
 * background thread. LogEvent hands each event to the writer's queue, and the writer's loop takes
 * the whole queue as a batch and writes it with the lock released. The shared instance exists only
 * after CheckDependencies has run its posted task with a usable file name, and Configure must come
 * before that task to affect it. Flushing and destruction both wait for the queue to drain.
 */
#include "engine/services/AnalyticsClient.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/BackgroundThread.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/ProcessState.h"
#include "engine/platform/WallClock.h"
#include "engine/platform/XdgDirs.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

struct PendingEvent {
    WallClock::TimePoint time;
    std::string name;
    std::vector<AnalyticsClient::Parameter> parameters;
};

std::string FormatTime(WallClock::TimePoint t) {
    using namespace std::chrono;
    // Only the part below a second is kept: 12345 ms gives 345, and a remainder of 7 is printed as
    // 007.
    const auto ms = duration_cast<milliseconds>(t.time_since_epoch()).count() % 1000;
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:03}Z", fmt::gmtime(system_clock::to_time_t(t)),
                       ms < 0 ? ms + 1000 : ms);
}

std::string ToJsonLine(const PendingEvent& e) {
    // Starting from an object makes an event without parameters write {} instead of null. A
    // repeated parameter name keeps its first position and takes the last value.
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const auto& p : e.parameters)
        std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    nlohmann::ordered_json line = {
        {"time", FormatTime(e.time)}, {"event", e.name}, {"params", params}};
    // Text that is not valid UTF-8 is replaced, never a reason to lose the line.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

// Puts the 1 before the extension: analytics.jsonl becomes analytics.1.jsonl.
fs::path RotatedName(const fs::path& file) {
    fs::path rotated = file;
    rotated.replace_extension(".1" + file.extension().string());
    return rotated;
}

}  // namespace

struct AnalyticsClient::Writer {
    AnalyticsConfig config;
    std::mutex mutex;
    std::condition_variable wake, idle;
    std::vector<PendingEvent> pending;
    // True while a batch has left `pending` but is not yet written; Flush would otherwise return
    // too early.
    bool writing = false;
    bool stop = false;
    bool overflowLogged = false;
    bool failing = false;  // writer thread only
    BackgroundThread thread;

    explicit Writer(AnalyticsConfig c) : config(std::move(c)) {
        thread.Start([this] { Run(); });
    }
    // Setting `stop` under the mutex keeps the writer from missing it between testing its
    // condition and going to sleep. Join then lasts until Run has written what was still queued.
    ~Writer() {
        {
            std::lock_guard lock(mutex);
            stop = true;
        }
        wake.notify_all();
        thread.Join();
    }

    void Run() {
        std::vector<PendingEvent> batch;
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return stop || !pending.empty(); });
            if (pending.empty()) break;  // stopping, and everything is written
            // The swap empties the queue in constant time and hands it the cleared batch's storage
            // for reuse.
            batch.swap(pending);
            writing = true;
            // Released during the disk work so that callers of Push don't wait for it.
            lock.unlock();
            Write(batch);
            batch.clear();
            lock.lock();
            writing = false;
            idle.notify_all();
        }
    }

    // Runs on the writer thread without the lock. A batch that fails is not retried, since Run
    // clears it either way.
    void Write(const std::vector<PendingEvent>& batch) {
        std::string text;
        for (const auto& e : batch) text += ToJsonLine(e);
        const fs::path& file = config.file;
        std::error_code ec;
        fs::create_directories(file.parent_path(), ec);
        const auto size = fs::file_size(file, ec);
        // The size is tested before appending, so a file may pass the limit by one batch: with a
        // limit of 1000, a file of 990 bytes still takes 50 more and is rotated at the next batch.
        // A missing file sets `ec` and skips this; an earlier rotated file is replaced.
        if (!ec && size >= config.rotateBytes) fs::rename(file, RotatedName(file), ec);
        FILE* f = std::fopen(file.c_str(), "ae");
        bool ok = f && std::fwrite(text.data(), 1, text.size(), f) == text.size();
        // Saved at once because fclose may change errno.
        int error = errno;
        // Buffered text may reach the disk only on closing, so a full disk can first show here.
        if (f && std::fclose(f) != 0 && ok) {
            ok = false;
            error = errno;
        }
        // Logs only when the state changes, not for each failed batch.
        if (!ok && !failing) {
            Log::Warning("analytics: cannot write '{}': {}; events are dropped until it works",
                         file.string(), std::strerror(error));
        } else if (ok && failing) {
            Log::Info("analytics: writing '{}' again", file.string());
        }
        failing = !ok;
    }

    void Push(PendingEvent event) {
        bool wasEmpty = false, logOverflow = false;
        {
            std::lock_guard lock(mutex);
            // A full queue drops the new event and keeps the older ones. The warning comes once in
            // the writer's life, as the flag is not cleared.
            if (pending.size() >= config.maxPending) {
                logOverflow = !overflowLogged;
                overflowLogged = true;
            } else {
                wasEmpty = pending.empty();
                pending.push_back(std::move(event));
            }
        }
        if (logOverflow)
            Log::Warning("analytics: {} events wait for the disk; newer ones are dropped",
                         config.maxPending);
        // Only the push into an empty queue needs to wake the writer; with events already waiting
        // it has been notified or will see them when it next tests its condition.
        if (wasEmpty) wake.notify_one();
    }

    // Events pushed by other threads meanwhile prolong the wait, and a failed write ends it like a
    // successful one. Calling this on the writer thread during a write would block forever.
    void Flush() {
        std::unique_lock lock(mutex);
        idle.wait(lock, [this] { return pending.empty() && !writing; });
    }
};

struct AnalyticsState {
    AnalyticsConfig config;
    std::unique_ptr<AnalyticsClient> instance;
    uint64_t generation = 0;  // checks posted before a reset do nothing after it

    // Built on first use, so static initialisers can reach it in whatever order they run.
    static AnalyticsState& Get() {
        static AnalyticsState state;
        return state;
    }
    static AnalyticsClient* Make(AnalyticsConfig config) {
        return new AnalyticsClient(std::move(config));
    }
};

namespace {

const ProcessStateEntry kReset{"AnalyticsClient", ProcessLayer::Engine, [] {
                                   auto& s = AnalyticsState::Get();
                                   s.instance.reset();  // writes what is queued, then stops
                                   s.config = AnalyticsConfig{};
                                   ++s.generation;
                               }};

struct ShutdownRegistration {
    ShutdownRegistration() {
        Engine::AddShutdownHook("AnalyticsClient", [] { AnalyticsClient::Flush(); });
    }
} g_shutdown;

}  // namespace

AnalyticsClient::AnalyticsClient(AnalyticsConfig config) : enabled_(config.enabled) {
    // A disabled client has no writer and no thread, so `writer_` must be checked before use.
    if (enabled_) writer_ = std::make_unique<Writer>(std::move(config));
}

// Defined here because destroying the unique_ptr needs the complete Writer type.
AnalyticsClient::~AnalyticsClient() = default;

// A running instance keeps its own copy, so a change reaches only the next one made.
void AnalyticsClient::Configure(AnalyticsConfig config) {
    AnalyticsState::Get().config = std::move(config);
}

const AnalyticsConfig& AnalyticsClient::config() {
    return AnalyticsState::Get().config;
}

fs::path AnalyticsClient::file() {
    const auto& c = config();
    return c.file.empty() ? XdgDirs::StateHome() / "analytics.jsonl" : c.file;
}

// The status is settled now, but the instance is made later in the posted task. A path ending in a
// slash has no file name and counts as unavailable.
void AnalyticsClient::CheckDependencies(std::function<void(DependencyStatus)> done) {
    auto& s = AnalyticsState::Get();
    const uint64_t generation = s.generation;
    const DependencyStatus status = file().filename().empty()
                                        ? DependencyStatus::UnavailableDisabled
                                        : DependencyStatus::Available;
    MainThread::Post([generation, status, done = std::move(done)] {
        auto& st = AnalyticsState::Get();
        // After a reset the callback is dropped too, so `done` is not certain to be called.
        if (st.generation != generation) return;
        if (status == DependencyStatus::Available && !st.instance) {
            AnalyticsConfig c = st.config;
            // Stores the resolved path in the copy, so the writer thread need not read the shared
            // configuration.
            c.file = file();
            st.instance.reset(AnalyticsState::Make(std::move(c)));
        }
        if (done) done(status);
    });
}

// Null until the posted task has made the instance; a process reset destroys it, so don't keep the
// pointer across one.
AnalyticsClient* AnalyticsClient::DefaultInstance() {
    return AnalyticsState::Get().instance.get();
}

void AnalyticsClient::Flush() {
    auto* client = DefaultInstance();
    if (client && client->writer_) client->writer_->Flush();
}

void AnalyticsClient::LogEvent(std::string_view name, std::vector<Parameter> parameters) {
    if (!enabled_) return;
    // The time is taken here, so a delayed write doesn't shift it.
    writer_->Push({WallClock::Now(), std::string(name), std::move(parameters)});
}

}  // namespace engine
