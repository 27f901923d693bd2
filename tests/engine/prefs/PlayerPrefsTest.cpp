/*
 * Checks a store of ints, floats and strings kept in one file: what survives a restart, when the
 * file is written, and what becomes of a file that cannot be used. Restart() drops the values in
 * memory and opens the same path again, so what is read after it comes from the disk. Writes are
 * counted, or made to fail, through AtomicFile's hook before the rename, while FileText() and
 * LogCapture show the raw file and the messages.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <vector>

#include "engine/assets/TextAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/core/ProcessState.h"
#include "engine/platform/AtomicFile.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Systems.h"
#include "tests/support/EngineTest.h"

namespace engine::testing {
namespace {

namespace fs = std::filesystem;

class PlayerPrefsTest : public EngineTest {
protected:
    // A new process run over the same file.
    void Restart() {
        // The reset comes first so that it cannot wipe what the next two calls put in place. It
        // does not save values that were merely set, but a pending SaveSoon is written. A rename
        // hook does not outlive it either, so tests install theirs after the restart.
        ProcessState::ResetAll();
        Systems::Install();
        PlayerPrefs::SetPath(prefsPath());
    }
    // Reads the file past the store, so that tests compare what is on disk and not what is in
    // memory.
    std::string FileText() {
        std::string s;
        ReadWholeFile(prefsPath(), s);
        return s;
    }
};

// 0.25 has an exact binary form, so the float can be compared for equality after its trip through
// text.
TEST_F(PlayerPrefsTest, RoundTripAcrossARestart) {
    PlayerPrefs::SetInt("Level-3", 2);
    PlayerPrefs::SetFloat("Sound", 0.25f);
    PlayerPrefs::SetString("LanguageUI", "Ukrainian");
    ASSERT_TRUE(PlayerPrefs::Save());
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("Level-3"), 2);
    EXPECT_EQ(PlayerPrefs::GetFloat("Sound"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("LanguageUI"), "Ukrainian");
    EXPECT_TRUE(PlayerPrefs::HasKey("Sound"));
    EXPECT_FALSE(PlayerPrefs::HasKey("rated"));
    EXPECT_EQ(PlayerPrefs::GetInt("rated", -1), -1);
}

// Neither value is saved explicitly: 7 is lost with the reset, while 8 is written by
// Engine::Shutdown() before the reset that follows.
TEST_F(PlayerPrefsTest, UnsavedValuesAreWrittenAtANormalExitOnly) {
    PlayerPrefs::SetInt("RCNT", 7);
    Restart();  // a crash: nothing was saved
    EXPECT_FALSE(PlayerPrefs::HasKey("RCNT"));
    PlayerPrefs::SetInt("RCNT", 8);
    Engine::Shutdown();  // a normal exit
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("RCNT"), 8);
}

// A save rewrites the file only when a value changed since it was read or written: a big
// file costs its whole write and sync at every save.
TEST_F(PlayerPrefsTest, ASaveOfUnchangedValuesLeavesTheFileAlone) {
    PlayerPrefs::SetInt("RCNT", 3);
    PlayerPrefs::SetString("LanguageUI", "Russian");
    ASSERT_TRUE(PlayerPrefs::Save());
    // After this the values come from the file, so the first steps also show that values merely
    // read do not count as changed.
    Restart();
    int writes = 0;
    // Counts the call and always returns true, so the rename goes ahead.
    AtomicFile::SetBeforeRenameHookForTest([&](const fs::path&) { return ++writes > 0; });
    struct Step {
        const char* what;
        std::function<void()> change;
        // The running total of writes since the hook was set, not the number for this step.
        int writesAfter;
    };
    const std::vector<Step> steps{
        {"nothing set", [] {}, 0},
        {"the same values set again",
         [] {
             PlayerPrefs::SetInt("RCNT", 3);
             PlayerPrefs::SetString("LanguageUI", "Russian");
         },
         0},
        {"a new value", [] { PlayerPrefs::SetInt("RCNT", 4); }, 1},
        {"nothing since", [] {}, 1},
        {"a key deleted", [] { PlayerPrefs::DeleteKey("LanguageUI"); }, 2},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        // Save() reports success also when there was nothing to write.
        EXPECT_TRUE(PlayerPrefs::Save());
        EXPECT_EQ(writes, step.writesAfter);
    }
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("RCNT"), 4);
    EXPECT_FALSE(PlayerPrefs::HasKey("LanguageUI"));
    fs::remove(prefsPath());
    EXPECT_TRUE(PlayerPrefs::Save());  // a file gone is written again, unchanged or not
    EXPECT_TRUE(fs::exists(prefsPath()));
}

// The asks come before frame 1 and before frame 2. The count is 0 after frame 2, 1 after frame 3
// and still 1 after frame 6, so two asks share one write and that write uses them up.
TEST_F(PlayerPrefsTest, SavesAskedForSoonAreOneWriteAFrameAfterTheLastAsk) {
    int writes = 0;
    AtomicFile::SetBeforeRenameHookForTest([&](const fs::path&) { return ++writes > 0; });
    PlayerPrefs::SetInt("RCNT", 1);
    PlayerPrefs::SaveSoon();  // before the first frame, as a scene's set-up does
    StepFrames(1);
    PlayerPrefs::SetInt("RCNT_1.0", 1);
    PlayerPrefs::SaveSoon();  // in the first frame, as a Start does
    StepFrames(1);            // the first frames are shown before anything is written
    EXPECT_EQ(writes, 0);
    StepFrames(1);  // then one write, as the third frame begins
    EXPECT_EQ(writes, 1);
    StepFrames(3);
    EXPECT_EQ(writes, 1);
    // Nothing is pending by now, so finding both values shows that the one write carried them
    // both.
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("RCNT"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("RCNT_1.0"), 1);
}

// Unlike a plain SetInt, which a restart loses, an ask for a save is kept even though no frame
// runs: the reset has to write the values before it drops them.
TEST_F(PlayerPrefsTest, ASaveAskedForSoonIsDoneByAResetOfTheProcessState) {
    PlayerPrefs::SetInt("RCNT", 2);
    PlayerPrefs::SaveSoon();
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("RCNT"), 2);
}

// A key holds one value of one type, and nothing is converted: the text "1" does not read as the
// int 1. Once SetInt has replaced it, the text is gone and GetString gives its default.
TEST_F(PlayerPrefsTest, AnotherTypeReadsAsTheDefault) {
    PlayerPrefs::SetString("UsePhonics", "1");
    EXPECT_EQ(PlayerPrefs::GetInt("UsePhonics", 5), 5);
    EXPECT_EQ(PlayerPrefs::GetFloat("UsePhonics", 0.5f), 0.5f);
    PlayerPrefs::SetInt("UsePhonics", 1);  // a set replaces the type
    EXPECT_EQ(PlayerPrefs::GetInt("UsePhonics"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("UsePhonics", "x"), "x");
    PlayerPrefs::DeleteKey("UsePhonics");
    EXPECT_FALSE(PlayerPrefs::HasKey("UsePhonics"));
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
}

TEST_F(PlayerPrefsTest, FailureBetweenWriteAndRenameLeavesTheOldFileIntact) {
    PlayerPrefs::SetInt("Level-1", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    std::string before = FileText();
    PlayerPrefs::SetInt("Level-1", 3);
    // Returning false stops the write after the new data is on disk but before it takes the old
    // file's place.
    AtomicFile::SetBeforeRenameHookForTest([](const fs::path&) { return false; });
    LogCapture log;
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "interrupted"));
    EXPECT_EQ(FileText(), before);
    // Drops the unsaved 3 and the failing hook along with it, so the save of 4 below can go
    // through.
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("Level-1"), 1);  // the old state, whole
    PlayerPrefs::SetInt("Level-1", 4);             // and a later save still works
    EXPECT_TRUE(PlayerPrefs::Save());
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("Level-1"), 4);
}

// What is in the file's place when the store is first used: a damaged file of ours is set
// aside (kept whole beside it) and the store starts empty; someone else's file is refused
// and left exactly as it was, and nothing is saved over it.
struct FoundFile {
    const char* name;
    // A std::string and not a C string, because the Zeroed case holds NUL bytes that would end a C
    // string at once.
    std::string content;
    bool ours;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const FoundFile& f, std::ostream* os) {
    *os << f.name;
}

class PlayerPrefsFoundFileTest : public PlayerPrefsTest,
                                 public ::testing::WithParamInterface<FoundFile> {};

TEST_P(PlayerPrefsFoundFileTest, OursIsSetAsideAnotherIsLeftAlone) {
    const FoundFile& f = GetParam();
    { std::ofstream(prefsPath(), std::ios::binary) << f.content; }
    Restart();
    LogCapture log;
    // The default comes back in both cases, since neither a damaged nor a refused file gives any
    // values. The outcomes differ from the save onwards, where each expectation is tied to `ours`.
    EXPECT_EQ(PlayerPrefs::GetInt("Level-1", 9), 9);
    PlayerPrefs::SetInt("Level-1", 2);
    EXPECT_EQ(PlayerPrefs::Save(), f.ours);
    EXPECT_EQ(PlayerPrefs::refusal().empty(), f.ours);
    EXPECT_EQ(log.Contains(LogLevel::Error, "unreadable"), f.ours);
    EXPECT_EQ(log.Contains(LogLevel::Error, "is not a preferences file"), !f.ours);
    int aside = 0, others = 0;
    for (auto& e : fs::directory_iterator(tempDir())) {
        const std::string name = e.path().filename().string();
        if (name == "prefs.json") continue;
        // rfind with position 0 can match only at the start, so this asks whether the name begins
        // with the prefix.
        if (name.rfind("prefs.json.corrupt-", 0) != 0) {
            ++others;
            continue;
        }
        ++aside;
        std::string kept;
        ReadWholeFile(e.path(), kept);
        EXPECT_EQ(kept, f.content) << "set aside whole";
    }
    EXPECT_EQ(others, 0) << "no temporary file left";
    EXPECT_EQ(aside, f.ours ? 1 : 0);
    if (f.ours) {
        Restart();
        EXPECT_EQ(PlayerPrefs::GetInt("Level-1"), 2) << "a new file took its place";
    } else {
        EXPECT_EQ(FileText(), f.content) << "someone else's file is not touched";
    }
}

// The first name in the braces decides for a file cut short: "flo" can still become "floats" and
// counts as ours, while a whole "name" belongs to another program. A section of ours with a wrong
// type, as in {"ints": 5}, is damage too, but text or JSON of another shape is refused.
INSTANTIATE_TEST_SUITE_P(
    Found, PlayerPrefsFoundFileTest,
    ::testing::Values(
        FoundFile{"OurSectionOfAnotherType", "{\"ints\": 5}", true},
        FoundFile{"OursCutShort", "{\n  \"floats\": {},\n  \"in", true},
        FoundFile{"CutInsideTheFirstName", "{\n  \"flo", true}, FoundFile{"Empty", "", true},
        FoundFile{"Zeroed", std::string(64, '\0'), true},
        FoundFile{"AShellScript", "# ~/.bashrc\nexport PATH=$HOME/bin:$PATH\n", false},
        FoundFile{"NotJsonInBraces", "{not json", false}, FoundFile{"AJsonArray", "[1, 2]", false},
        FoundFile{"AnotherProgramsObject", "{\"name\": \"x\", \"version\"", false},
        FoundFile{"AnotherProgramsJson", "{\"name\": \"x\", \"private\": true}", false}),
    [](const ::testing::TestParamInfo<FoundFile>& p) { return std::string(p.param.name); });

TEST_F(PlayerPrefsTest, AFolderInTheFilesPlaceIsRefusedAndLeftAlone) {
    // Makes prefs.json itself a folder and puts something in it, so that replacing or emptying it
    // would be noticed.
    fs::create_directories(prefsPath() / "inside");
    Restart();
    LogCapture log;
    // The log is checked right after this read, so it is the first read that opens the file, not
    // SetPath.
    EXPECT_EQ(PlayerPrefs::GetInt("Level-1", 9), 9);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "is not a file"));
    PlayerPrefs::SetInt("Level-1", 2);
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_TRUE(fs::is_directory(prefsPath() / "inside"));
    for (auto& e : fs::directory_iterator(tempDir()))
        EXPECT_EQ(e.path().filename(), "prefs.json") << "nothing set aside or left behind";
}

TEST_F(PlayerPrefsTest, SavingTextThatIsNotUtf8FailsWithALogLine) {
    PlayerPrefs::SetInt("Level-1", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    std::string before = FileText();
    // The bytes FF and FE never occur in UTF-8.
    PlayerPrefs::SetString("Name", "\xff\xfe");
    LogCapture log;
    // Starts as true, so the check below passes only if Save() really returned false.
    bool saved = true;
    EXPECT_NO_THROW(saved = PlayerPrefs::Save());
    EXPECT_FALSE(saved);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot save"));
    EXPECT_EQ(FileText(), before);
}

// Cutting 4294967297 to 32 bits would give 1, and -2147483649 would wrap to 2147483647, so a
// default of -7 cannot be mistaken for either. For floats the limit is about 3.4e38, which 1e300
// and -1e39 exceed. The exact int limits must still be read.
TEST_F(PlayerPrefsTest, NumbersOutOfRangeReadAsTheDefaultAndAreNotWrittenBack) {
    {
        std::ofstream(prefsPath()) << R"({"ints": {"big": 4294967297, "low": -2147483649,
            "huge": 18446744073709551615, "max": 2147483647, "min": -2147483648},
            "floats": {"far": 1e300, "neg": -1e39, "ok": 3.5}})";
    }
    Restart();
    LogCapture log;
    EXPECT_EQ(PlayerPrefs::GetInt("big", -7), -7);
    EXPECT_EQ(PlayerPrefs::GetInt("low", -7), -7);
    EXPECT_EQ(PlayerPrefs::GetInt("huge", -7), -7);
    EXPECT_EQ(PlayerPrefs::GetInt("max"), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so the minimum has no
    // direct int literal.
    EXPECT_EQ(PlayerPrefs::GetInt("min"), -2147483647 - 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("far", 0.5f), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetFloat("neg", 0.5f), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetFloat("ok"), 3.5f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "outside 32 bits"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "too large for a float"));
    PlayerPrefs::SetFloat("inf", std::numeric_limits<float>::infinity());
    EXPECT_FALSE(PlayerPrefs::HasKey("inf"));
    // Gives the store a change to save; an unchanged one would leave the old text, with its bad
    // numbers, in the file.
    PlayerPrefs::SetInt("other", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    std::string text = FileText();
    // The quotes make the search match whole names. "null" is looked for because JSON has no
    // infinity, and null could have been written in its place.
    for (const char* gone : {"\"big\"", "\"low\"", "\"huge\"", "\"far\"", "null"})
        EXPECT_EQ(text.find(gone), std::string::npos) << gone << " in " << text;
}

TEST_F(PlayerPrefsTest, DefaultPathFollowsXdgConfigHome) {
    const char* old = std::getenv("XDG_CONFIG_HOME");
    // Copied at once, because the pointer from getenv may no longer be valid after the setenv
    // calls.
    std::string saved = old ? old : "";
    setenv("XDG_CONFIG_HOME", "/x/config", 1);
    EXPECT_EQ(PlayerPrefs::DefaultPath(), fs::path("/x/config/grovekeep/prefs.json"));
    // A variable that is set but empty counts as missing, so the path falls back to .config under
    // HOME.
    setenv("XDG_CONFIG_HOME", "", 1);
    setenv("HOME", "/home/kid", 1);
    EXPECT_EQ(PlayerPrefs::DefaultPath(), fs::path("/home/kid/.config/grovekeep/prefs.json"));
    setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
}

}  // namespace
}  // namespace engine::testing
