/*
 * Runs the command line parser on made-up argument lists and checks both of its outputs. Options
 * go into the CommandLineOptions passed in, while the returned ParseResult tells whether to run
 * and, if not, with which exit code.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/CommandLine.h"

namespace grovekeep {
namespace {

ParseResult Parse(std::vector<const char*> args, CommandLineOptions& o) {
    // The parser expects argv's usual shape with the program name at index 0, so the helper puts
    // one there. args is a copy, so the caller's list stays as it was.
    args.insert(args.begin(), "grovekeep");
    return ParseCommandLine(static_cast<int>(args.size()), args.data(), o);
}

TEST(CommandLineTest, EveryOptionLandsInItsField) {
    CommandLineOptions o;
    ParseResult r = Parse({"--headless", "--frames", "120", "--seed", "7", "--log", "/tmp/x.log",
                           "--data-dir", "/d", "--prefs", "/p.json", "--system-language", "uk_UA"},
                          o);
    EXPECT_TRUE(r.run);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    // The dereference below needs a value, so a missing seed ends the test here.
    ASSERT_TRUE(o.seed);
    EXPECT_EQ(*o.seed, 7u);
    EXPECT_EQ(o.logFile, "/tmp/x.log");
    EXPECT_EQ(o.dataDir, "/d");
    EXPECT_EQ(o.prefsFile, "/p.json");
    EXPECT_EQ(o.systemLanguage, "uk_UA");
}

TEST(CommandLineTest, DefaultsHelpVersionAndErrors) {
    CommandLineOptions o;
    EXPECT_TRUE(Parse({}, o).run);
    EXPECT_FALSE(o.headless);
    EXPECT_EQ(o.frames, -1);
    EXPECT_FALSE(o.seed);
    for (auto args : std::vector<std::vector<const char*>>{{"--help"}, {"--version"}}) {
        CommandLineOptions x;
        ParseResult r = Parse(args, x);
        EXPECT_FALSE(r.run) << args[0];
        EXPECT_EQ(r.exitCode, 0) << args[0];
    }
    // A count of -3 is refused although the field's own default is -1.
    for (auto args : std::vector<std::vector<const char*>>{
             {"--frames", "-3"}, {"--frames", "many"}, {"--bogus"}}) {
        CommandLineOptions x;
        ParseResult r = Parse(args, x);
        EXPECT_FALSE(r.run) << args[0];
        EXPECT_NE(r.exitCode, 0) << args[0];
    }
}

}  // namespace
}  // namespace grovekeep
