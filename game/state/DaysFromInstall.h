#pragma once
// DaysFromInstall: the install day and the run counters in the preference store.
//   "InstallDay"                 day number of the first start
//   "RCNT", "RCNT_" + version    starts, all versions / this version (once per process)
//   "RDCNT", "RDCNT_" + version  distinct days with a start, all versions / this version
//   "LASTD"                      day number of the last counted day
// Day numbers are whole local days since 1 January 2016. Every counter is flushed when it
// changes, together and right after the first frame is shown (PlayerPrefs::SaveSoon: a
// big preferences file does not hold the first frame back), so a game killed a moment after
// its start still keeps the start and the day (the like-question and the store links
// depend on them). A stored count below 0 is damage
// and counts from 0 again. The component's Start updates everything once per process.
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"

namespace grovekeep {

class DaysFromInstall : public engine::Behaviour {
public:
    static constexpr const char* kInstallDayKey = "InstallDay";
    static constexpr const char* kRunTotalKey = "RCNT";
    static constexpr const char* kRunDayTotalKey = "RDCNT";
    static constexpr const char* kLastDayKey = "LASTD";

    // Today's day number (local date, from 1 January 2016).
    static int GetToday();
    // Days since the day stored under paramName; stores today (and returns 0) when the
    // stored day is absent or not above 0.
    static int GetDays(std::string_view paramName);
    // Starts of this version / of all versions, this one included.
    static int GetRunVersionCount();
    static int GetRunTotalCount();
    // Counts today if it is a new day; the component's Start and the day reads run it.
    static void UpdateRunDayCount();
    // Distinct days with a start, all versions / this version (at least 1).
    static int GetRunDayCount();
    static int GetRunDayVersionCount();
    // "day_" + the install-age band: day_0 .. day_4, day_5-9, day_10-19, ..., day_366.
    static std::string GetDaysStr();
    // "RCNT_" + AppVersion::Version(), "RDCNT_" + AppVersion::Version().
    static std::string RunVersionKey();
    static std::string RunDayVersionKey();

    void Start() override;
};

}  // namespace grovekeep
