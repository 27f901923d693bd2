#pragma once
// Log: info, warning and error lines on spdlog (console, and a file with --log). Lines are
// plain text; a LogCapture (tests) sees every line written while it lives.
#include <fmt/format.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
public:
    template <class... A>
    static void Debug(fmt::format_string<A...> f, A&&... args) {
        Write(LogLevel::Debug, fmt::format(f, std::forward<A>(args)...));
    }
    template <class... A>
    static void Info(fmt::format_string<A...> f, A&&... args) {
        Write(LogLevel::Info, fmt::format(f, std::forward<A>(args)...));
    }
    template <class... A>
    static void Warning(fmt::format_string<A...> f, A&&... args) {
        Write(LogLevel::Warning, fmt::format(f, std::forward<A>(args)...));
    }
    template <class... A>
    static void Error(fmt::format_string<A...> f, A&&... args) {
        Write(LogLevel::Error, fmt::format(f, std::forward<A>(args)...));
    }
    // Writes one line at a level (thread-safe).
    static void Write(LogLevel level, std::string_view text);
    // Also writes every line to file (truncated), Debug lines too, each as "2027-01-01
    // 21:32:40.123 [info] text" (local time). False when it cannot open.
    static bool SetFile(const std::filesystem::path& file);
    // Lowest level printed on the console (default Info; Debug lines go to file and captures).
    static void SetConsoleLevel(LogLevel level);
    // Off: nothing on the console (tools with output of their own, like the fuzzers); the
    // file and captures still see every line. On again means level Info.
    static void SetConsoleEnabled(bool enabled);
    // Sees every line, under the log's lock, on the thread that writes it. It must not log
    // nor block; nullptr removes it. One observer (the crash reporter's line ring).
    using LineObserver = void (*)(LogLevel level, std::string_view text);
    static void SetLineObserver(LineObserver observer);
    // "debug", "info", "warning", "error".
    static std::string_view LevelName(LogLevel level);
};

}  // namespace engine
