#pragma once
// InvokeList: the named delayed calls of one behaviour (Invoke, InvokeRepeating), due in
// scaled game time. Calls run in due order; one may add or cancel others while running.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class InvokeList {
public:
    // Adds a call due `delay` seconds from `now`; repeats every `rate` seconds when rate > 0.
    void Add(std::string name, double now, float delay, float rate, std::function<void()> call);
    void Cancel(std::string_view name);
    void CancelAll() { entries_.clear(); }
    bool Has(std::string_view name) const;
    bool empty() const { return entries_.empty(); }
    // Game time the earliest call is due at (+inf when none waits).
    double nextDue() const;
    // Runs the calls due at `now` (each at most once per call of RunDue). `alive` is asked
    // after each call: when it turns false (the owner died) nothing more runs.
    void RunDue(double now, const std::function<bool()>& alive);

private:
    struct Entry {
        uint64_t id;
        std::string name;
        double due;
        float rate;
        std::function<void()> call;
    };
    std::vector<Entry> entries_;
    uint64_t nextId_ = 1;
};

}  // namespace engine
