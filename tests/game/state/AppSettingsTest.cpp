/*
 * Checks the stored switches of the game and the integer cells beneath them. A value is read from
 * PlayerPrefs the first time it is asked for and then kept in memory, while a setter changes the
 * memory and the store together. Restart() plays the part of a new process: the kept values are
 * forgotten and the store is read from its file again, so only flushed values come through. Most
 * tests therefore write, restart and read back.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "game/state/AppSettings.h"
#include "game/state/MyPP.h"
#include "tests/game/content/GameCoreTest.h"

namespace grovekeep {
namespace {

class AppSettingsTest : public testing::GameCoreTest {};

TEST_F(AppSettingsTest, FreshInstallDefaultsWriteNothing) {
    struct Case {
        const char* device;
        bool americanZ;
    };
    for (const Case& c :
         {Case{"English", true}, Case{"Russian", false}, Case{"Ukrainian", false}}) {
        SetDeviceLanguage(c.device);
        Restart();
        EXPECT_FALSE(AppSettings::UsePhonics()) << c.device;
        EXPECT_FALSE(AppSettings::AssembleLettersInSeries()) << c.device;
        EXPECT_EQ(AppSettings::UseAmericanZ(), c.americanZ) << c.device;
        // Reading a default must not store it. A stored American Z would stop following the device
        // language, which the next test depends on.
        for (const char* key : {"UsePhonics", "AssembleLettersInSeries", "UseAmericanZ"}) {
            EXPECT_FALSE(engine::PlayerPrefs::HasKey(key)) << c.device << " " << key;
        }
    }
}

TEST_F(AppSettingsTest, AmericanZFollowsTheDeviceUntilWritten) {
    SetDeviceLanguage("English");
    Restart();
    EXPECT_TRUE(AppSettings::UseAmericanZ());
    SetDeviceLanguage("Russian");
    EXPECT_TRUE(AppSettings::UseAmericanZ());  // fixed for the rest of the process
    Restart();
    EXPECT_FALSE(AppSettings::UseAmericanZ());  // the next run follows the device again

    // From here the choice belongs to the user: a written value wins over a device language that
    // is not English.
    AppSettings::SetUseAmericanZ(true);
    SetDeviceLanguage("German");
    Restart();
    EXPECT_TRUE(AppSettings::UseAmericanZ());
}

TEST_F(AppSettingsTest, AnyNonZeroStoredIntegerIsTrue) {
    struct Case {
        int stored;
        bool value;
    };
    // Minus one is true as well, so the rule is "not zero" rather than "greater than zero".
    for (const Case& c : {Case{5, true}, Case{1, true}, Case{-1, true}, Case{0, false}}) {
        engine::PlayerPrefs::SetInt("UsePhonics", c.stored);
        // PlayerPrefs is written directly here, past the setters, so it needs its own flush or the
        // restart would drop the value.
        engine::PlayerPrefs::Save();
        Restart();
        EXPECT_EQ(AppSettings::UsePhonics(), c.value) << c.stored;
    }
}

TEST_F(AppSettingsTest, SettersWriteAndFlushAtOnce) {
    AppSettings::SetUsePhonics(true);
    AppSettings::SetAssembleLettersInSeries(false);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("UsePhonics"), 1);
    // The fallback of -1 tells a stored 0 from a missing key. False is also the default, yet
    // setting it must still write.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AssembleLettersInSeries", -1), 0);
    std::ifstream file(prefsPath());
    const std::string onDisk((std::istreambuf_iterator<char>(file)),
                             std::istreambuf_iterator<char>());
    EXPECT_NE(onDisk.find("AssembleLettersInSeries"), std::string::npos);
    Restart();  // no Save() here: the setters flushed
    EXPECT_TRUE(AppSettings::UsePhonics());
    EXPECT_FALSE(AppSettings::AssembleLettersInSeries());
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("AssembleLettersInSeries"));
}

TEST_F(AppSettingsTest, AFilledCellIsNotReadFromTheStoreAgain) {
    EXPECT_FALSE(AppSettings::UsePhonics());
    engine::PlayerPrefs::SetInt("UsePhonics", 1);
    // The first read filled the cell with false, so a change made behind its back goes unseen
    // until a setter or a restart.
    EXPECT_FALSE(AppSettings::UsePhonics());
    AppSettings::SetUsePhonics(true);
    EXPECT_TRUE(AppSettings::UsePhonics());
}

TEST_F(AppSettingsTest, IntegerCells) {
    std::optional<int> cell;
    // A missing key returns the fallback and also fills the cell with it, but leaves the store
    // untouched.
    EXPECT_EQ(MyPP::GetIntValue("Counter", cell, 7), 7);
    EXPECT_EQ(cell, 7);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Counter"));
    MyPP::SetIntValue("Counter", cell, 12);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Counter"), 12);
    Restart();
    // A new empty cell is needed: the old one still holds 12 and would answer without looking at
    // the store.
    std::optional<int> fresh;
    EXPECT_EQ(MyPP::GetIntValue("Counter", fresh, 7), 12);
}

}  // namespace
}  // namespace grovekeep
