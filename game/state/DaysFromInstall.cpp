/*
 * Counts starts and days with a start in the preference store, behind a process-wide copy in
 * Raw(). The start getters share CountStart, which adds one on its first call in a process, so
 * whoever asks first does the counting and Start adds nothing twice. The day getters run
 * UpdateRunDayCount first, which writes only when a count changes. GetDays bypasses the copy and
 * reads the store on each call.
 */
#include "game/state/DaysFromInstall.h"

#include <algorithm>

#include "engine/core/ProcessState.h"
#include "engine/platform/WallClock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/state/AppVersion.h"

namespace grovekeep {

namespace {

// -1 means not loaded yet. ReadCount never returns less than 0, so a loaded count cannot be
// mistaken for it.
struct State {
    int runVersionCount = -1;
    int runTotalCount = -1;
    int runDayCount = -1;
    int runDayVersionCount = -1;
    int lastRunDate = -1;
};

State& Raw() {
    static State state;
    return state;
}
// After this reset the counters are loaded afresh, and the next CountStart call counts another
// start.
const engine::ProcessStateEntry kReset{"DaysFromInstall", engine::ProcessLayer::Game,
                                       [] { Raw() = State{}; }};

using engine::PlayerPrefs;

int ReadCount(const std::string& key) {
    return std::max(0, PlayerPrefs::GetInt(key, 0));
}

// On the first call in a process: stored count + 1, stored and flushed (SaveSoon); then the
// kept value.
int CountStart(int& cell, const std::string& key) {
    if (cell < 0) {
        cell = ReadCount(key) + 1;
        PlayerPrefs::SetInt(key, cell);
        PlayerPrefs::SaveSoon();
    }
    return cell;
}

}  // namespace

int DaysFromInstall::GetToday() {
    return engine::WallClock::LocalDaysBetween(2016, 1, 1, engine::WallClock::Now());
}

int DaysFromInstall::GetDays(std::string_view paramName) {
    const std::string key(paramName);
    const int stored = PlayerPrefs::GetInt(key, -1);
    const int today = GetToday();
    // Day 0 counts as absent, like the default -1. With 3000 stored and today 3007 the result is
    // 7.
    if (stored > 0) return today - stored;
    PlayerPrefs::SetInt(key, today);
    PlayerPrefs::SaveSoon();
    return 0;
}

std::string DaysFromInstall::RunVersionKey() {
    return std::string(kRunTotalKey) + "_" + AppVersion::Version();
}

std::string DaysFromInstall::RunDayVersionKey() {
    return std::string(kRunDayTotalKey) + "_" + AppVersion::Version();
}

int DaysFromInstall::GetRunVersionCount() {
    return CountStart(Raw().runVersionCount, RunVersionKey());
}

int DaysFromInstall::GetRunTotalCount() {
    return CountStart(Raw().runTotalCount, kRunTotalKey);
}

void DaysFromInstall::UpdateRunDayCount() {
    State& s = Raw();
    // This one field stands for all three, which are loaded together.
    if (s.runDayVersionCount == -1) {
        s.runDayCount = ReadCount(kRunDayTotalKey);
        s.runDayVersionCount = ReadCount(RunDayVersionKey());
        s.lastRunDate = PlayerPrefs::GetInt(kLastDayKey, 0);
    }
    const int today = GetToday();
    // Only a later day counts, so a clock set back adds nothing. With no stored last day the
    // comparison is against 0.
    if (today > s.lastRunDate) {
        s.lastRunDate = today;
        ++s.runDayCount;
        ++s.runDayVersionCount;
        PlayerPrefs::SetInt(kRunDayTotalKey, s.runDayCount);
        PlayerPrefs::SetInt(RunDayVersionKey(), s.runDayVersionCount);
        PlayerPrefs::SetInt(kLastDayKey, s.lastRunDate);
        PlayerPrefs::SaveSoon();
    } else if (s.runDayVersionCount == 0) {
        // Today was counted by an earlier version: this version has run on one day.
        s.runDayVersionCount = 1;
        // The total is left alone: with RDCNT at 12 it stays 12, while this version's count goes
        // from 0 to 1.
        PlayerPrefs::SetInt(RunDayVersionKey(), 1);
        PlayerPrefs::SaveSoon();
    }
}

int DaysFromInstall::GetRunDayCount() {
    UpdateRunDayCount();
    return std::max(1, Raw().runDayCount);
}

int DaysFromInstall::GetRunDayVersionCount() {
    UpdateRunDayCount();
    return std::max(1, Raw().runDayVersionCount);
}

std::string DaysFromInstall::GetDaysStr() {
    const int d = GetDays(kInstallDayKey);
    struct Band {
        int below;
        const char* name;
    };
    // Upper bounds are exclusive and must ascend, because the first match wins: 20 gives
    // "day_20-29", 60 gives "day_60-90", and 365 falls through to "day_366".
    static constexpr Band kBands[] = {{10, "5-9"},     {20, "10-19"}, {30, "20-29"},
                                      {60, "30-60"},   {90, "60-90"}, {180, "90-180"},
                                      {365, "180-365"}};
    if (d < 5) return "day_" + std::to_string(d);
    for (const Band& b : kBands)
        if (d < b.below) return std::string("day_") + b.name;
    return "day_366";
}

// The results are dropped; the calls are made for what they store.
void DaysFromInstall::Start() {
    GetDays(kInstallDayKey);
    GetRunVersionCount();
    GetRunTotalCount();
    UpdateRunDayCount();
}

}  // namespace grovekeep
