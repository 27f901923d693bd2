/*
 * Checks what the game remembers about its own runs: the versions it was started as, the day it
 * was installed, and how many starts and distinct days it has seen, in total and per version. Each
 * simulated start restarts the process, fixes the version code and the clock, and lets the two
 * history components run for one frame. Their results are then compared both in PlayerPrefs and
 * through the static getters. Stored values carry over from one start to the next within a test,
 * so the order of the starts matters.
 */
#include <gtest/gtest.h>
#include <time.h>

#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/WallClock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/state/AppVersion.h"
#include "game/state/AppVersionHistory.h"
#include "game/state/DaysFromInstall.h"
#include "tests/game/content/GameCoreTest.h"

namespace grovekeep {
namespace {

using engine::PlayerPrefs;

// Noon of a local date: time-zone shifts never move it to another day.
engine::WallClock::TimePoint LocalNoon(int year, int month, int day) {
    // The structure counts years from 1900 and months from zero, so 10 March 2026 is stored as
    // 126, 2, 10.
    tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = 12;
    // A negative value lets mktime work out whether summer time applies on that date.
    t.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(mktime(&t));
}

class RunHistoryTest : public testing::GameCoreTest {
protected:
    void TearDown() override {
        // The fixed clock is global, so it is released here or later tests would run on this
        // test's date.
        engine::WallClock::SetForTest(std::nullopt);
        GameCoreTest::TearDown();
    }

    // One start of the game: a new process of version `code` on a local date, with the
    // history components in its first scene.
    void StartGame(int code, int year, int month, int day) {
        // The restart has to come first, because it discards a version code set for a test.
        Restart();
        AppVersion::SetVersionCodeForTest(code);
        engine::WallClock::SetForTest(LocalNoon(year, month, day));
        auto* go = engine::GameObject::Create("History");
        go->AddComponent<AppVersionHistory>();
        go->AddComponent<DaysFromInstall>();
        StepFrames(1);
    }

    // Days are numbered from 1 January 2016 and worked out here from the wall clock helper, not
    // through the class under test.
    static int TodayOf(int year, int month, int day) {
        return engine::WallClock::LocalDaysBetween(2016, 1, 1, LocalNoon(year, month, day));
    }
};

TEST_F(RunHistoryTest, VersionStringsFromCodes) {
    struct Case {
        int code;
        const char* version;
    };
    // The last digit is the third part and is dropped when zero, the one before it is the second,
    // and all the rest is the first. So 560 gives 5.6, 105 gives 1.0.5, 1234 gives 12.3.4, and 10
    // gives 0.1.
    for (const Case& c : {Case{562, "5.6.2"}, Case{560, "5.6"}, Case{10, "0.1"}, Case{105, "1.0.5"},
                          Case{1234, "12.3.4"}}) {
        EXPECT_EQ(AppVersion::VersionCodeToVString(c.code), c.version) << c.code;
    }
    AppVersion::SetVersionCodeForTest(562);
    EXPECT_EQ(AppVersion::VersionPlatform(), "5.6.2 GP");
    EXPECT_EQ(AppVersion::StoreVersionCode(), 200562);
    Restart();
    // The restart has dropped the code set above, and the one built into the program applies
    // again.
    EXPECT_EQ(AppVersion::versionCode(), GROVEKEEP_VERSION_CODE);
}

TEST_F(RunHistoryTest, StartsAcrossDaysUpdatesAndDowngrades) {
    const int d0 = TodayOf(2026, 3, 10);
    struct Start {
        const char* what;
        int code, year, month, day;
        // The newest version stands first. Going back to a version already in the list leaves the
        // list as it is and does not count as an update.
        const char* list;
        bool isNew, isUpdated;
        const char* daysStr;
        std::map<std::string, int> keys;  // every stored counter after the start
    };
    // The rows are consecutive starts of one installation, each building on the counters the row
    // before left, so they cannot be reordered or run alone. The update falls on a day already
    // counted: the total of days stays 2 while the new version begins its own at 1. In the last
    // row 20 March lies before the last counted day, d0 + 40, so the start is counted but no day
    // is, and the last day does not move back.
    const Start starts[] = {
        {"fresh install",
         562,
         2026,
         3,
         10,
         "562",
         true,
         false,
         "day_0",
         {{"InstallDay", d0},
          {"RCNT", 1},
          {"RCNT_5.6.2", 1},
          {"RDCNT", 1},
          {"RDCNT_5.6.2", 1},
          {"LASTD", d0}}},
        {"second start the same day",
         562,
         2026,
         3,
         10,
         "562",
         false,
         false,
         "day_0",
         {{"InstallDay", d0},
          {"RCNT", 2},
          {"RCNT_5.6.2", 2},
          {"RDCNT", 1},
          {"RDCNT_5.6.2", 1},
          {"LASTD", d0}}},
        {"a later day",
         562,
         2026,
         3,
         13,
         "562",
         false,
         false,
         "day_3",
         {{"InstallDay", d0},
          {"RCNT", 3},
          {"RCNT_5.6.2", 3},
          {"RDCNT", 2},
          {"RDCNT_5.6.2", 2},
          {"LASTD", d0 + 3}}},
        {"update on a day already counted",
         563,
         2026,
         3,
         13,
         "563,562",
         false,
         true,
         "day_3",
         {{"InstallDay", d0},
          {"RCNT", 4},
          {"RCNT_5.6.2", 3},
          {"RCNT_5.6.3", 1},
          {"RDCNT", 2},
          {"RDCNT_5.6.2", 2},
          {"RDCNT_5.6.3", 1},
          {"LASTD", d0 + 3}}},
        {"downgrade a month later",
         562,
         2026,
         4,
         19,
         "563,562",
         false,
         false,
         "day_30-60",
         {{"InstallDay", d0},
          {"RCNT", 5},
          {"RCNT_5.6.2", 4},
          {"RCNT_5.6.3", 1},
          {"RDCNT", 3},
          {"RDCNT_5.6.2", 3},
          {"RDCNT_5.6.3", 1},
          {"LASTD", d0 + 40}}},
        {"clock set back",
         562,
         2026,
         3,
         20,
         "563,562",
         false,
         false,
         "day_10-19",
         {{"InstallDay", d0},
          {"RCNT", 6},
          {"RCNT_5.6.2", 5},
          {"RCNT_5.6.3", 1},
          {"RDCNT", 3},
          {"RDCNT_5.6.2", 3},
          {"RDCNT_5.6.3", 1},
          {"LASTD", d0 + 40}}},
    };
    for (const Start& s : starts) {
        StartGame(s.code, s.year, s.month, s.day);
        SCOPED_TRACE(s.what);
        EXPECT_EQ(AppVersionHistory::AppVersions(), s.list);
        EXPECT_EQ(PlayerPrefs::GetString("AppVersionList"), s.list);
        EXPECT_EQ(AppVersionHistory::IsNewInstall(), s.isNew);
        EXPECT_EQ(AppVersionHistory::IsAppUpdated(), s.isUpdated);
        // The fallback of -99 is no possible count, so a key that was never written fails the
        // comparison.
        for (const auto& [key, value] : s.keys)
            EXPECT_EQ(PlayerPrefs::GetInt(key, -99), value) << key;
        EXPECT_EQ(DaysFromInstall::GetRunTotalCount(), s.keys.at("RCNT"));
        EXPECT_EQ(DaysFromInstall::GetRunDayCount(), s.keys.at("RDCNT"));
        EXPECT_EQ(DaysFromInstall::GetDaysStr(), s.daysStr);
    }
}

TEST_F(RunHistoryTest, InstallAgeBands) {
    struct Case {
        int days;
        const char* band;
    };
    // Up to day 4 each day has its own band. After that the cases sit on the edges: the lower
    // bound belongs to a band, and where a number ends one band and begins the next, the later one
    // takes it, so 60 gives day_60-90 and 90 gives day_90-180. From 365 on there is a single band.
    const Case cases[] = {{0, "day_0"},         {4, "day_4"},        {5, "day_5-9"},
                          {9, "day_5-9"},       {10, "day_10-19"},   {29, "day_20-29"},
                          {30, "day_30-60"},    {59, "day_30-60"},   {60, "day_60-90"},
                          {90, "day_90-180"},   {179, "day_90-180"}, {180, "day_180-365"},
                          {364, "day_180-365"}, {365, "day_366"},    {400, "day_366"}};
    // A date this far from 2016 keeps the install day above zero even after taking off 400 days;
    // zero and negative values are treated as damaged.
    engine::WallClock::SetForTest(LocalNoon(2027, 6, 1));
    for (const Case& c : cases) {
        PlayerPrefs::SetInt("InstallDay", DaysFromInstall::GetToday() - c.days);
        EXPECT_EQ(DaysFromInstall::GetDaysStr(), c.band) << c.days;
    }
}

TEST_F(RunHistoryTest, AKilledGameKeepsItsCounters) {
    // Restart() reads the file again and drops whatever was never flushed, as a kill does;
    // the second start counts no new day, so nothing else flushes its counts.
    StartGame(562, 2026, 5, 1);
    StartGame(562, 2026, 5, 1);
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("RCNT"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("RCNT_5.6.2"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("RDCNT"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("LASTD"), TodayOf(2026, 5, 1));
    EXPECT_EQ(PlayerPrefs::GetInt("InstallDay"), TodayOf(2026, 5, 1));
    EXPECT_EQ(PlayerPrefs::GetString("AppVersionList"), "562");
}

// A stored counter that is text or negative, or an install day that is not positive, is treated as
// missing: counting begins again and today becomes the install day.
TEST_F(RunHistoryTest, CorruptStoredValuesCountAgainFromZero) {
    struct Case {
        const char* what;
        void (*damage)();
    };
    const Case cases[] = {
        {"counts stored as text",
         [] {
             PlayerPrefs::SetString("RCNT", "lots");
             PlayerPrefs::SetString("RDCNT", "x");
             PlayerPrefs::SetString("InstallDay", "monday");
         }},
        {"negative counts",
         [] {
             PlayerPrefs::SetInt("RCNT", -7);
             PlayerPrefs::SetInt("RDCNT", -2);
             PlayerPrefs::SetInt("InstallDay", -3);
         }},
        {"zero install day", [] { PlayerPrefs::SetInt("InstallDay", 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty store, so damage from the one before cannot leak in.
        PlayerPrefs::DeleteAll();
        // The version list stays intact, so the game must not take the damaged counters for a new
        // install.
        PlayerPrefs::SetString("AppVersionList", "562");
        c.damage();
        // The start below reads the file again, so the damage has to be flushed to survive until
        // then.
        PlayerPrefs::Save();
        StartGame(562, 2026, 7, 1);
        EXPECT_FALSE(AppVersionHistory::IsNewInstall());
        EXPECT_EQ(PlayerPrefs::GetInt("RCNT"), 1);
        EXPECT_EQ(PlayerPrefs::GetInt("RDCNT"), 1);
        EXPECT_EQ(PlayerPrefs::GetInt("InstallDay"), TodayOf(2026, 7, 1));
        EXPECT_EQ(DaysFromInstall::GetDaysStr(), "day_0");
        // A start on the next day shows that the repaired values were stored and are counted on
        // from, not reset once more.
        StartGame(562, 2026, 7, 2);
        EXPECT_EQ(PlayerPrefs::GetInt("RCNT"), 2);
        EXPECT_EQ(PlayerPrefs::GetInt("RDCNT"), 2);
    }
}

TEST_F(RunHistoryTest, ADayPassingWhileRunningIsCountedAtTheNextRead) {
    StartGame(562, 2026, 8, 1);
    EXPECT_EQ(DaysFromInstall::GetRunDayCount(), 1);
    engine::WallClock::SetForTest(LocalNoon(2026, 8, 2));
    // No component runs between the clock change and this read, so the getter itself notices the
    // new day and counts it.
    EXPECT_EQ(DaysFromInstall::GetRunDayCount(), 2);
    // The day was counted for the version too, and this second read on the same day must not add
    // another.
    EXPECT_EQ(DaysFromInstall::GetRunDayVersionCount(), 2);
    EXPECT_EQ(DaysFromInstall::GetRunTotalCount(), 1);  // still one start
}

}  // namespace
}  // namespace grovekeep
