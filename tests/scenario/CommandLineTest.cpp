/*
 * Feeds argument lists to the command line parser and checks the fields it fills, its `run` flag,
 * its exit code and what it prints on stderr. All tests but the last go through Parse, which puts
 * a program name in front and calls ParseCommandLine. An accepted list leaves `run` true; help and
 * version clear it with exit code 0, mistakes with 2. Two further functions are checked as well:
 * one derives from the parsed options how many levels autoplay starts from the menu, the other
 * raises a window size that is too small.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace grovekeep {
namespace {

// Takes the list by value, so the program name goes into a copy and the caller's list can still be
// used in failure messages. An empty list gives a count of 1. No null pointer follows the last
// entry, so the parser has to go by the count.
ParseResult Parse(std::vector<const char*> args, CommandLineOptions& o) {
    args.insert(args.begin(), "grovekeep");
    return ParseCommandLine(static_cast<int>(args.size()), args.data(), o);
}

TEST(CommandLineTest, EveryOptionLandsInItsField) {
    CommandLineOptions o;
    ParseResult r =
        Parse({"--headless", "--frames", "120", "--seed", "7", "--log", "/tmp/x.log", "--data-dir",
               "/d", "--prefs", "/p.json", "--system-language", "uk_UA", "--analytics", "off",
               "--remote-settings", "https://example.org/rs.json"},
              o);
    EXPECT_TRUE(r.run);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    // The seed is optional and empty unless given, so it is tested before it is dereferenced.
    ASSERT_TRUE(o.seed);
    EXPECT_EQ(*o.seed, 7u);
    EXPECT_EQ(o.logFile, "/tmp/x.log");
    EXPECT_EQ(o.dataDir, "/d");
    EXPECT_EQ(o.prefsFile, "/p.json");
    EXPECT_EQ(o.systemLanguage, "uk_UA");
    EXPECT_EQ(o.analytics, "off");
    EXPECT_EQ(o.remoteSettings, "https://example.org/rs.json");
}

TEST(CommandLineTest, DefaultsHelpVersionAndErrors) {
    CommandLineOptions o;
    EXPECT_TRUE(Parse({}, o).run);
    EXPECT_FALSE(o.headless);
    // The default is a number that --frames itself cannot give, as negative counts are refused; an
    // absent option thus stays distinct from `--frames 0`.
    EXPECT_EQ(o.frames, -1);
    EXPECT_FALSE(o.seed);
    for (auto args : std::vector<std::vector<const char*>>{{"--help"}, {"--version"}}) {
        // Fresh options for each list, so nothing set by one parse can affect the next.
        CommandLineOptions x;
        ParseResult r = Parse(args, x);
        EXPECT_FALSE(r.run) << args[0];
        EXPECT_EQ(r.exitCode, 0) << args[0];
    }
    for (auto args : std::vector<std::vector<const char*>>{
             {"--frames", "-3"}, {"--frames", "many"}, {"--bogus"}, {"--analytics", "maybe"}}) {
        CommandLineOptions x;
        ParseResult r = Parse(args, x);
        EXPECT_FALSE(r.run) << args[0];
        EXPECT_EQ(r.exitCode, kUsageError) << args[0];
    }
}

TEST(CommandLineTest, NumberErrorsReadLikeSentences) {
    struct Case {
        std::vector<const char*> args;
        const char* message;
    };
    // The messages are matched as parts of the output, so a case may give just the piece it cares
    // about. 99999999999 is made of digits only but lies above 2147483647, so it must be refused
    // and not wrapped or cut.
    const Case cases[] = {
        {{"--frames", "-5"},
         "--frames: expected a number of frames (a whole number from 0 to 2147483647), not '-5'"},
        {{"--frames", "x"},
         "--frames: expected a number of frames (a whole number from 0 to 2147483647), not 'x'"},
        {{"--frames", "99999999999"}, "not '99999999999'"},
        {{"--at-frame", "1.5"}, "--at-frame: expected a frame number"},
        {{"--seed", "-1"}, "--seed: expected a seed (a whole number from 0 to 4294967295)"},
    };
    for (const Case& c : cases) {
        CommandLineOptions o;
        ::testing::internal::CaptureStderr();
        // The capture must be closed by GetCapturedStderr before the next one starts, so no
        // assertion that can return early belongs between the two.
        ParseResult r = Parse(c.args, o);
        std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_FALSE(r.run) << c.args[1];
        EXPECT_NE(r.exitCode, 0) << c.args[1];
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
        // The limit keeps the answer to a short message; a whole help text printed along with it
        // would fail here.
        EXPECT_LT(err.size(), 200u) << err;
    }
    CommandLineOptions o;
    // The ends of the ranges are accepted: 0 frames, and the largest 32-bit unsigned seed, which a
    // signed int could not hold.
    EXPECT_TRUE(Parse({"--frames", "0", "--seed", "4294967295"}, o).run);
    EXPECT_EQ(o.frames, 0);
    EXPECT_EQ(*o.seed, 4294967295u);
}

TEST(CommandLineTest, SizeIsTwoWholeNumbersJoinedByAnX) {
    CommandLineOptions o;
    ASSERT_TRUE(Parse({"--size", "960x540"}, o).run);
    EXPECT_EQ(o.width, 960);
    EXPECT_EQ(o.height, 540);
    ASSERT_TRUE(Parse({"--size", "1x16384"}, o).run);
    EXPECT_EQ(o.height, 16384);
    // Here "0x5" is a width of zero and not a hexadecimal number. The others lack a side, add a
    // third, carry a sign or a blank, use a capital X, or are too large: 16384 passes above, 20000
    // does not.
    for (const char* bad : {"0x5", "12", "x720", "1280x", "axb", "1280x720x3", "-5x3", "20000x10",
                            "99999999999x5", "1280X720", "1280x720 "}) {
        CommandLineOptions x;
        ::testing::internal::CaptureStderr();
        ParseResult r = Parse({"--size", bad}, x);
        std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_FALSE(r.run) << bad;
        EXPECT_NE(err.find("--size: expected WxH"), std::string::npos) << err;
        // The width stays 0 even where the first number is good, as in "1280x" or "1280x720x3", so
        // a size must be checked whole before it is stored.
        EXPECT_EQ(x.width, 0) << bad;
    }
}

// Mistakes of usage: each is refused with status 2 and a message that names the option and
// what it wants, before anything starts.
struct UsageCase {
    const char* name;
    std::vector<const char*> args;
    const char* message;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of UsageCase.
// Without it a failing case would be printed as raw bytes instead of its name.
void PrintTo(const UsageCase& c, std::ostream* os) {
    *os << c.name;
}

class CommandLineUsageTest : public ::testing::TestWithParam<UsageCase> {};

TEST_P(CommandLineUsageTest, IsRefusedWithStatus2AndAMessage) {
    const UsageCase& c = GetParam();
    CommandLineOptions o;
    ::testing::internal::CaptureStderr();
    ParseResult r = Parse(c.args, o);
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(r.run);
    // The number is written out, since scripts see the status itself: changing the constant's
    // value would fail here.
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
    EXPECT_LT(err.size(), 200u) << err;
}

// The numeric cases hold the parser to bare decimal digits; C's strtol would skip the blank in "
// 5" and take the plus in "+3". The "=value" cases make sure a switch such as `--autoplay=0` is
// refused and not read as switched on.
INSTANTIATE_TEST_SUITE_P(
    Refused, CommandLineUsageTest,
    ::testing::Values(
        UsageCase{"ExamZero", {"--exam", "0"}, "--exam: expected a level from 1 to 16, not '0'"},
        UsageCase{"ExamNegative", {"--exam", "-2"}, "--exam: expected a level from 1 to 16"},
        UsageCase{"LevelZero", {"--level", "0"}, "--level: expected a level from 1 to 16"},
        UsageCase{"LevelHex", {"--level", "0x10"}, "not '0x10'"},
        UsageCase{"LevelPlus", {"--level", "+3"}, "not '+3'"},
        UsageCase{"LevelBlank", {"--level", " 5"}, "not ' 5'"},
        UsageCase{"LevelFraction", {"--level", "2.0"}, "not '2.0'"},
        UsageCase{"LevelHuge", {"--level", "99999999999999999999"}, "--level: expected a level"},
        UsageCase{"AtFramePlus", {"--at-frame", "+10"}, "--at-frame: expected a frame number"},
        UsageCase{"SeedBlank", {"--seed", "7 "}, "--seed: expected a seed"},
        UsageCase{"SizePlus", {"--size", "+640x360"}, "--size: expected WxH"},
        UsageCase{"CardAndLevel",
                  {"--card", "owl", "--level", "3"},
                  "--card excludes --level: give only one of --card, --level, --exam and --demo"},
        UsageCase{"CardLevelExam", {"--card", "owl", "--level", "3", "--exam", "2"}, "excludes"},
        UsageCase{"ExamAndDemo", {"--exam", "2", "--demo"}, "excludes"},
        UsageCase{"HeadlessWithAValue",
                  {"--headless=3"},
                  "--headless takes no value: give it alone, not '--headless=3'"},
        UsageCase{"MuteWithAValue", {"--mute=yes"}, "not '--mute=yes'"},
        UsageCase{"AutoplayWithAValue", {"--autoplay=0"}, "not '--autoplay=0'"},
        UsageCase{"UnknownOption", {"--bogus"}, "--bogus"}),
    [](const ::testing::TestParamInfo<UsageCase>& p) { return std::string(p.param.name); });

TEST(CommandLineTest, LevelsAndExamsAreTheMenusNumbers) {
    CommandLineOptions o;
    ASSERT_TRUE(Parse({"--level", "16"}, o).run);
    EXPECT_EQ(o.level, 16);
    // `o` still holds level 16 when this parse begins, yet the exam is accepted: the options
    // exclude one another only within one argument list.
    ASSERT_TRUE(Parse({"--exam", "1", "--headless", "--mute"}, o).run);
    EXPECT_EQ(o.exam, 1);
    EXPECT_TRUE(o.headless && o.mute);
    // Past the last level the scene refuses it in its log and plays its default level.
    CommandLineOptions beyond;
    ASSERT_TRUE(Parse({"--exam", "17"}, beyond).run);
    EXPECT_EQ(beyond.exam, 17);
}

// An --autoplay run plays one level and its exam and then stays on the menu, unless
// --autoplay-levels asks for more; a run begun on a level or an exam counts that one.
struct AutoplayLevelsCase {
    const char* name;
    std::vector<const char*> args;
    int menuLevels;  // levels the child starts from the menu
};

class AutoplayLevelsTest : public ::testing::TestWithParam<AutoplayLevelsCase> {};

TEST_P(AutoplayLevelsTest, TheChildStartsAsManyLevelsFromTheMenuAsAskedFor) {
    const AutoplayLevelsCase& c = GetParam();
    CommandLineOptions o;
    ASSERT_TRUE(Parse(c.args, o).run);
    EXPECT_EQ(MenuAutoplayLevels(o), c.menuLevels);
}

// The count is the levels asked for, 1 by default, less the one the run begins on. `--level 2`
// with `--autoplay-levels 2` gives 2 - 1 = 1, and without the second option 1 - 1 = 0. A run begun
// on a card gives 0 too, as does one without --autoplay.
INSTANTIATE_TEST_SUITE_P(
    Runs, AutoplayLevelsTest,
    ::testing::Values(
        AutoplayLevelsCase{"NoChild", {}, 0},
        AutoplayLevelsCase{"FromTheMenuOneLoop", {"--autoplay"}, 1},
        AutoplayLevelsCase{"FromTheMenuThree", {"--autoplay", "--autoplay-levels", "3"}, 3},
        AutoplayLevelsCase{"AnExamOnly", {"--exam", "4", "--autoplay"}, 0},
        AutoplayLevelsCase{"ALevelOnly", {"--level", "2", "--autoplay"}, 0},
        AutoplayLevelsCase{
            "ALevelThenOneMore", {"--level", "2", "--autoplay", "--autoplay-levels", "2"}, 1},
        AutoplayLevelsCase{"ACard", {"--card", "owl", "--autoplay"}, 0}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(CommandLineTest, AutoplayLevelsNeedsTheChildAndAWholeNumber) {
    // The first list has a good number but lacks --autoplay; the other two have it and fail on the
    // number, zero included.
    for (auto args :
         std::vector<std::vector<const char*>>{{"--autoplay-levels", "2"},
                                               {"--autoplay", "--autoplay-levels", "0"},
                                               {"--autoplay", "--autoplay-levels", "x"}}) {
        CommandLineOptions o;
        const ParseResult r = Parse(args, o);
        EXPECT_FALSE(r.run) << args.back();
        EXPECT_EQ(r.exitCode, 2) << args.back();
    }
}

// A side below the smallest playable one is raised to it; a big one stays.
TEST(CommandLineTest, ASizeBelowThePlayableMinimumIsRaisedToIt) {
    struct Case {
        int w, h;
        int wantW, wantH;
        bool changed;
    };
    // The sides are raised independently and the aspect is not kept: 320x180 becomes 320x320. A
    // side of exactly 320 is already enough, so 320x320 reports no change.
    for (const Case& c : {Case{1, 3160, 320, 3160, true}, Case{320, 180, 320, 320, true},
                          Case{2752, 2, 2752, 320, true}, Case{1920, 1080, 1920, 1080, false},
                          Case{320, 320, 320, 320, false}}) {
        // ClampToPlayableSize changes its arguments in place, so it gets copies and the case keeps
        // the original size for the messages.
        int w = c.w, h = c.h;
        EXPECT_EQ(ClampToPlayableSize(w, h), c.changed) << c.w << "x" << c.h;
        EXPECT_EQ(w, c.wantW) << c.w << "x" << c.h;
        EXPECT_EQ(h, c.wantH) << c.w << "x" << c.h;
    }
}

}  // namespace
}  // namespace grovekeep
