/*
 * Supplies calendar time that a test can pin, and counts days between local dates. The pinned
 * value lives in one shared state guarded by a mutex.
 */
#include "engine/platform/WallClock.h"

#include <time.h>

#include <mutex>

namespace engine {

namespace {

struct ClockState {
    std::mutex mutex;
    std::optional<WallClock::TimePoint> fixed;
};

ClockState& S() {
    static ClockState state;
    return state;
}

}  // namespace

WallClock::TimePoint WallClock::Now() {
    {
        std::lock_guard lock(S().mutex);
        if (S().fixed) return *S().fixed;
    }
    return std::chrono::system_clock::now();
}

void WallClock::SetForTest(std::optional<TimePoint> now) {
    std::lock_guard lock(S().mutex);
    S().fixed = now;
}

int WallClock::LocalDaysBetween(int fromYear, unsigned fromMonth, unsigned fromDay, TimePoint now) {
    using namespace std::chrono;
    const time_t t = system_clock::to_time_t(now);
    tm local{};
    localtime_r(&t, &local);
    // tm counts years from 1900 and months from 0, hence the + 1900 and + 1. Subtracting whole
    // dates keeps 23- and 25-hour days from shifting the result: from 2024-02-28 to a time on
    // 2024-03-01 gives 2, and a later start date gives a negative count.
    const sys_days today{year{local.tm_year + 1900} / month{unsigned(local.tm_mon + 1)} /
                         day{unsigned(local.tm_mday)}};
    const sys_days from{year{fromYear} / month{fromMonth} / day{fromDay}};
    // The time of day never adds a whole day: truncated to the date.
    return int((today - from).count());
}

}  // namespace engine
