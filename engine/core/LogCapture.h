#pragma once
// LogCapture: while alive, records every log line (any thread). For tests:
//   LogCapture log; ...; EXPECT_TRUE(log.Contains("not found"));
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The texts of the lines seen so far, in order.
    std::vector<std::string> lines() const;
    // Lines with their levels.
    std::vector<Line> entries() const;
    // True when some line contains text.
    bool Contains(std::string_view text) const;
    // True when some line of that level contains text.
    bool Contains(LogLevel level, std::string_view text) const;
    // Number of lines containing text.
    int Count(std::string_view text) const;
    // Number of lines at a level.
    int Count(LogLevel level) const;
    void Clear();

    // Called by Log for every line.
    void Record(LogLevel level, std::string_view text);

private:
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
};

}  // namespace engine
