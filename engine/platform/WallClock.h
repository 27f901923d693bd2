#pragma once
// WallClock: the calendar time of the device (not the frame clock). Tests set a fixed
// time to simulate starts on other days; a ProcessState reset keeps the setting.
#include <chrono>
#include <optional>

namespace engine {

class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    // The device's time now, or the time set for a test.
    static TimePoint Now();
    // Fixes Now() (nullopt: the real clock again).
    static void SetForTest(std::optional<TimePoint> now);
    // Whole local calendar days from `from` (local midnight) to the local date of `now`.
    static int LocalDaysBetween(int fromYear, unsigned fromMonth, unsigned fromDay, TimePoint now);
};

}  // namespace engine
