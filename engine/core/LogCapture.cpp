/*
 * Stores a copy of each log line written while the capture is attached and answers queries on
 * them. Log calls Record on whichever thread is logging, so recording and querying both go through
 * the capture's mutex.
 */
#include "engine/core/LogCapture.h"

namespace engine {

namespace detail {
void AttachCapture(LogCapture* c);
void DetachCapture(LogCapture* c);
}  // namespace detail

LogCapture::LogCapture() {
    detail::AttachCapture(this);
}
// Detaching waits for the log's lock and runs before the members are destroyed, so no Record can
// reach them afterwards.
LogCapture::~LogCapture() {
    detail::DetachCapture(this);
}

void LogCapture::Record(LogLevel level, std::string_view text) {
    std::lock_guard lock(mutex_);
    lines_.push_back({level, std::string(text)});
}

std::vector<std::string> LogCapture::lines() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    out.reserve(lines_.size());
    for (const auto& l : lines_) out.push_back(l.text);
    return out;
}

std::vector<LogCapture::Line> LogCapture::entries() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

bool LogCapture::Contains(std::string_view text) const {
    // Takes no lock here: Count locks mutex_, and a std::mutex cannot be locked twice by one
    // thread.
    return Count(text) > 0;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    std::lock_guard lock(mutex_);
    for (const auto& l : lines_)
        if (l.level == level && l.text.find(text) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(std::string_view text) const {
    std::lock_guard lock(mutex_);
    // Counts lines, not occurrences: the line "a b a" adds one for "a".
    int n = 0;
    for (const auto& l : lines_)
        if (l.text.find(text) != std::string::npos) ++n;
    return n;
}

int LogCapture::Count(LogLevel level) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (const auto& l : lines_)
        if (l.level == level) ++n;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace engine
