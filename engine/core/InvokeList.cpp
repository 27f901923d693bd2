/*
 * Keeps delayed calls in the order they were added; RunDue sorts the due ones by time, then id,
 * and looks each up by id again, so a running call may add or cancel others.
 */
#include "engine/core/InvokeList.h"

#include <algorithm>
#include <limits>

namespace engine {

void InvokeList::Add(std::string name, double now, float delay, float rate,
                     std::function<void()> call) {
    entries_.push_back(
        {nextId_++, std::move(name), now + std::max(0.0f, delay), rate, std::move(call)});
}

void InvokeList::Cancel(std::string_view name) {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [&](const Entry& e) { return e.name == name; }),
                   entries_.end());
}

bool InvokeList::Has(std::string_view name) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.name == name; });
}

void InvokeList::RunDue(double now, const std::function<bool()>& alive) {
    std::vector<std::pair<double, uint64_t>> due;
    for (const auto& e : entries_)
        if (e.due <= now + 1e-6) due.emplace_back(e.due, e.id);
    std::sort(due.begin(), due.end());
    for (const auto& [time, id] : due) {
        auto it = std::find_if(entries_.begin(), entries_.end(),
                               [id = id](const Entry& e) { return e.id == id; });
        if (it == entries_.end()) continue;  // cancelled by an earlier call
        // Copied out because the call may add or cancel entries, which would move or destroy the
        // stored function while it runs.
        std::function<void()> call = it->call;
        if (it->rate > 0.0f)
            it->due += it->rate;
        else
            entries_.erase(it);
        call();
        if (!alive()) return;
    }
}

double InvokeList::nextDue() const {
    double due = std::numeric_limits<double>::infinity();
    for (const Entry& e : entries_) due = std::min(due, e.due);
    return due;
}

}  // namespace engine
