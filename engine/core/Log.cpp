/*
 * Delivers each line to the spdlog sinks, then to the attached captures, then to the observer, all
 * under one mutex. The shared state is built on first use, and the functions that change sinks,
 * captures or the observer take the same lock, so none of these can change halfway through a line.
 * The logger lets all four levels through and each sink filters for itself, which is why the
 * console settings leave the file untouched.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <mutex>
#include <vector>

#include "engine/core/LogCapture.h"

namespace engine {

namespace {

struct LogState {
    std::mutex mutex;
    std::shared_ptr<spdlog::logger> logger;
    std::shared_ptr<spdlog::sinks::sink> console;
    std::shared_ptr<spdlog::sinks::sink> file;
    std::vector<LogCapture*> captures;
    Log::LineObserver observer = nullptr;
};

LogState& State() {
    static LogState* state = [] {
        auto* s = new LogState();  // never freed: logging must work during static teardown
        s->console = std::make_shared<spdlog::sinks::stderr_sink_mt>();
        s->console->set_level(spdlog::level::info);
        s->console->set_pattern("[%l] %v");
        s->logger = std::make_shared<spdlog::logger>("main", s->console);
        s->logger->set_level(spdlog::level::trace);
        s->logger->flush_on(spdlog::level::warn);
        return s;
    }();
    return *state;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return spdlog::level::debug;
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warning:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
    }
    return spdlog::level::info;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // The text goes in as a finished message, not as a format string, so a line holding "{}" is
    // printed with its braces.
    s.logger->log(ToSpd(level), spdlog::string_view_t(text.data(), text.size()));
    // The mutex is not recursive and is still held here and in the observer call: logging from
    // either would lock it twice on one thread.
    for (LogCapture* c : s.captures) c->Record(level, text);
    if (s.observer) s.observer(level, text);
}

void Log::SetLineObserver(LineObserver observer) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.observer = observer;
}

// The old file is dropped before the new one is opened, so a failed call leaves no file sink at
// all, even if an earlier call had succeeded.
bool Log::SetFile(const std::filesystem::path& file) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    auto& sinks = s.logger->sinks();
    if (s.file) sinks.erase(std::remove(sinks.begin(), sinks.end(), s.file), sinks.end());
    s.file.reset();
    try {
        s.file = std::make_shared<spdlog::sinks::basic_file_sink_mt>(file.string(), true);
    } catch (const spdlog::spdlog_ex&) {
        return false;
    }
    // The file is read afterwards: each line says when it was written (local time, ms).
    s.file->set_pattern("%Y-%m-%d %H:%M:%S.%e [%l] %v");
    s.file->set_level(spdlog::level::trace);
    sinks.push_back(s.file);
    // From here on every line is flushed, not just warnings and errors, so the last lines before a
    // crash are not left in the buffer.
    s.logger->flush_on(spdlog::level::trace);
    return true;
}

void Log::SetConsoleLevel(LogLevel level) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // This also brings back a console that SetConsoleEnabled turned off, since both work through
    // the same sink level.
    s.console->set_level(ToSpd(level));
}

void Log::SetConsoleEnabled(bool enabled) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.console->set_level(enabled ? spdlog::level::info : spdlog::level::off);
}

std::string_view Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

namespace detail {
void AttachCapture(LogCapture* c) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.captures.push_back(c);
}
// Waits for a Write in progress, so once this returns no thread is still recording into c and it
// can be destroyed.
void DetachCapture(LogCapture* c) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.captures.erase(std::remove(s.captures.begin(), s.captures.end(), c), s.captures.end());
}
}  // namespace detail

}  // namespace engine
