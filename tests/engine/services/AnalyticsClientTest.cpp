/*
 * Runs the analytics client against real files in the test's temporary folder and reads back what
 * it wrote. The client is set up through static calls and its readiness arrives with a frame, so
 * the Start helper keeps the order configure, ask, step, fetch before a test logs events. The
 * tests flush before they look at the disk, then parse the file one line at a time.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/services/AnalyticsClient.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class AnalyticsClientTest : public testing::EngineTest {
protected:
    // Configures the client and runs the frame that delivers its readiness.
    AnalyticsClient* Start(AnalyticsConfig config) {
        AnalyticsClient::Configure(std::move(config));
        // Begins with the opposite answer, so the later check passes only if the callback really
        // ran and reported Available.
        DependencyStatus got = DependencyStatus::UnavailableDisabled;
        AnalyticsClient::CheckDependencies([&](DependencyStatus s) { got = s; });
        EXPECT_EQ(AnalyticsClient::DefaultInstance(), nullptr);  // only from the main thread
        StepFrames(1);
        EXPECT_EQ(got, DependencyStatus::Available);
        return AnalyticsClient::DefaultInstance();
    }

    // Parsing throws on a malformed line, which fails the test. The ordered JSON type keeps keys
    // as they stand in the file, so a dump also checks parameter order. A file that cannot be
    // opened gives an empty list.
    static std::vector<nlohmann::ordered_json> Lines(const fs::path& file) {
        std::vector<nlohmann::ordered_json> lines;
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);)
            lines.push_back(nlohmann::ordered_json::parse(line));
        return lines;
    }

    fs::path eventsFile() const { return tempDir() / "state" / "analytics.jsonl"; }
};

TEST_F(AnalyticsClientTest, EventsBecomeJsonLinesInOrder) {
    AnalyticsClient* client = Start({.file = eventsFile()});
    ASSERT_NE(client, nullptr);
    // The byte \xff is not valid UTF-8; the client must still write a parseable line, with a
    // replacement character in its place.
    client->LogEvent("ExamFinished", {{"Level", std::string("3")},
                                      {"Stars", int64_t(2)},
                                      {"Share", 0.5},
                                      {"Name", std::string("Ёж \xff")}});
    client->LogEvent("Empty", {});
    AnalyticsClient::Flush();

    auto lines = Lines(eventsFile());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "ExamFinished");
    EXPECT_EQ(lines[0]["params"].dump(),
              R"({"Level":"3","Stars":2,"Share":0.5,"Name":"Ёж �"})");  // order and types kept
    EXPECT_EQ(lines[0]["time"].get<std::string>().size(), 24u);         // 2026-05-01T09:30:00.250Z
    EXPECT_EQ(lines[1]["event"], "Empty");
    EXPECT_TRUE(lines[1]["params"].is_object());
}

TEST_F(AnalyticsClientTest, TurnedOffWritesNothing) {
    AnalyticsClient* client = Start({.enabled = false, .file = eventsFile()});
    // Turning analytics off is not a failed check: callers still get an instance, and its calls
    // simply write nothing.
    ASSERT_NE(client, nullptr);
    client->LogEvent("Start_Values", {{"RunKind", std::string("Regular")}});
    AnalyticsClient::Flush();
    // Looks for the folder rather than the file, so even creating an empty folder would fail.
    EXPECT_FALSE(fs::exists(eventsFile().parent_path()));
}

TEST_F(AnalyticsClientTest, AFailingFolderIsLoggedOnceAndWritingResumes) {
    // A plain file where the folder should be: nothing can be made under it (even as root).
    const fs::path blocker = tempDir() / "blocked";
    std::ofstream(blocker) << "not a folder";
    const fs::path file = blocker / "analytics.jsonl";
    AnalyticsClient* client = Start({.file = file});
    LogCapture log;
    for (int i = 0; i < 3; ++i) {
        client->LogEvent("Lost", {});
        AnalyticsClient::Flush();
    }
    EXPECT_EQ(log.Count("analytics: cannot write"), 1);

    fs::remove(blocker);
    client->LogEvent("Kept", {});
    AnalyticsClient::Flush();
    EXPECT_TRUE(log.Contains("writing '" + file.string() + "' again"));
    auto lines = Lines(file);
    ASSERT_EQ(lines.size(), 1u);
    // The three events logged while the folder was blocked are dropped, not written late: only the
    // one after the recovery is there.
    EXPECT_EQ(lines[0]["event"], "Kept");
}

TEST_F(AnalyticsClientTest, AFullFileIsRotated) {
    AnalyticsClient* client = Start({.file = eventsFile(), .rotateBytes = 300});
    for (int i = 0; i < 12; ++i) {
        client->LogEvent("Tick", {{"i", int64_t(i)}});
        AnalyticsClient::Flush();
    }
    const fs::path rotated = tempDir() / "state" / "analytics.1.jsonl";
    ASSERT_TRUE(fs::exists(rotated));
    // The margin of 100 bytes lets the current file run past the limit by about one short line.
    EXPECT_LT(fs::file_size(eventsFile()), 300u + 100u);
    // Nothing is lost at a rotation: the newest lines continue where the older file ends.
    auto older = Lines(rotated), newer = Lines(eventsFile());
    ASSERT_FALSE(older.empty());
    ASSERT_FALSE(newer.empty());
    // If the older file ends with i = 4, the newer one must begin with 5.
    EXPECT_EQ(older.back()["params"]["i"].get<int>() + 1, newer.front()["params"]["i"].get<int>());
    EXPECT_EQ(newer.back()["params"]["i"], 11);
}

TEST_F(AnalyticsClientTest, NoFileNameIsAFailedCheck) {
    AnalyticsClient::Configure({.file = tempDir() / ""});
    // Again the opposite of the expected answer, so a callback that never came would show.
    DependencyStatus got = DependencyStatus::Available;
    AnalyticsClient::CheckDependencies([&](DependencyStatus s) { got = s; });
    StepFrames(1);
    EXPECT_EQ(got, DependencyStatus::UnavailableDisabled);
    EXPECT_EQ(AnalyticsClient::DefaultInstance(), nullptr);
}

}  // namespace
}  // namespace engine
