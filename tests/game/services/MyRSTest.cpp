/*
 * Checks how remote settings get from a file, an HTTP server or a cached answer to typed reads,
 * and how those reads fall back to the caller's default. A test chooses a source, starts analytics
 * and then the settings, and compares the values and the log lines. That order counts, because the
 * settings do not become ready before analytics has started. Cases in one test share the temporary
 * folder and the log, so they remove old files, restart the game and clear the log before they
 * start the services.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>
#include <string>

#include "engine/core/LogCapture.h"
#include "engine/platform/WallClock.h"
#include "game/services/MyRS.h"
#include "game/state/AppSettings.h"
#include "tests/game/services/ServicesTest.h"
#include "tests/support/LoopbackHttpServer.h"

namespace grovekeep {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using Server = engine::testing::LoopbackHttpServer;

// Adds to the services fixture one log capture for the whole test and a start of both services in
// their proper order.
class MyRSTest : public testing::ServicesTest {
protected:
    void TearDown() override {
        // One test moves the wall clock ahead by eight days; the override is dropped here so that
        // later tests get the real time back.
        engine::WallClock::SetForTest(std::nullopt);
        ServicesTest::TearDown();
    }
    // Analytics, then remote settings, as a start brings them up; true when ready.
    bool StartServices() {
        StartAnalytics();
        return FetchRemoteSettings(log_);
    }
    // Collects lines over the whole test, so tests with several starts clear it before each one.
    LogCapture log_;
};

// The file holds 5 and false while the defaults are 2 and true, so a value that leaked through
// before the fetch would be noticed.
TEST_F(MyRSTest, ReadsBeforeTheFetchGiveTheDefaults) {
    WriteRemoteFile(R"({"DoYouLikeThisGameRundays": 5, "UseParentalGateLink": false})");
    LogCapture log;
    EXPECT_EQ(
        MyRS::GetInt(MyRS::kDoYouLikeThisGameRundays, MyRS::kDoYouLikeThisGameRundaysDefault, true),
        2);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "* RS:> NotReady Key: DoYouLikeThisGameRundays == 2"));
    EXPECT_TRUE(AppSettings::UseParentalGateLink());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "* RS:> NotReady Key: UseParentalGateLink == True"));
    EXPECT_FALSE(MyRS::HasRemoteKey("UseParentalGateLink"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "* RS:> NotReady Key: UseParentalGateLink"));

    // Remote settings wait for analytics.
    MyRS::Initialize();
    // Initialize was called without analytics, so frames alone must not make the settings ready.
    StepFrames(5);
    EXPECT_FALSE(MyRS::IsReady());
    StartAnalytics();
    // Initialize is not called again: the earlier call waits and completes once analytics is up.
    ASSERT_TRUE(StepUntil([] { return MyRS::IsReady(); }));
    EXPECT_EQ(MyRS::GetInt(MyRS::kDoYouLikeThisGameRundays, 2, true), 5);
    EXPECT_FALSE(AppSettings::UseParentalGateLink());
}

TEST_F(MyRSTest, FileValuesAreReadTypedWithTheirLogLines) {
    // One key for each kind of value: numbers as text, a whole number written as 3.0, numbers
    // outside 32 bits, and values of the wrong type.
    WriteRemoteFile(R"({"DoYouLikeThisGameRundays": 5, "UseParentalGateLink": false,
        "AsText": "7", "Whole": 3.0, "Huge": 9999999999, "Tiny": -9999999999,
        "NotANumber": "abc", "Fraction": 2.5, "Flag": "true", "NotABool": "maybe"})");
    int ready = 0;
    // Subscribed before the start so the event cannot be missed; one start raises it once.
    auto token = MyRS::OnRemoteConfigReady().Subscribe([&] { ++ready; });
    ASSERT_TRUE(StartServices());
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(log_.Contains("### Remote Config initialized. Starting fetch..."));
    EXPECT_TRUE(log_.Contains("### Remote Config fetched and activated successfully."));

    struct IntCase {
        const char* key;
        int defaultValue;
        bool showError;
        int expected;
        const char* logLine;  // "" : no line about the key
    };
    // Text and 3.0 convert, and 9999999999 is clamped to 2147483647, but 2.5 is not rounded and
    // gives the default 4. showError false silences only the line about a missing key, as "Quiet"
    // shows; "Fraction" still logs its failed conversion.
    const IntCase ints[] = {
        {"DoYouLikeThisGameRundays", 2, true, 5, "* RS:> DoYouLikeThisGameRundays == 5"},
        {"AsText", 1, true, 7, "* RS:> AsText == 7"},
        {"Whole", 1, true, 3, "* RS:> Whole == 3"},
        {"Huge", 1, true, 2147483647,
         "* RS:> Huge == 9999999999 does not fit 32 bits; clamped to 2147483647"},
        {"Tiny", 1, true, -2147483648, "clamped to -2147483648"},
        {"NotANumber", 4, true, 4,
         "* RS:> ERROR Key: NotANumber == 4, Exception: \"abc\" is not an integer"},
        {"Fraction", 4, false, 4,
         "* RS:> ERROR Key: Fraction == 4, Exception: 2.5 is not an integer"},
        {"Missing", 3, true, 3, "* RS:> NO Key: Missing == 3"},
        {"Quiet", 3, false, 3, ""},
    };
    for (const IntCase& c : ints) {
        // A fresh capture for each key, so a line logged for another key cannot satisfy the check.
        LogCapture log;
        EXPECT_EQ(MyRS::GetInt(c.key, c.defaultValue, c.showError), c.expected) << c.key;
        // An empty logLine asks for complete silence, not merely for the absence of one text.
        if (*c.logLine)
            EXPECT_TRUE(log.Contains(c.logLine)) << c.key;
        else
            EXPECT_TRUE(log.lines().empty()) << c.key;
    }

    struct BoolCase {
        const char* key;
        bool defaultValue;
        bool expected;
        const char* logLine;
    };
    // The first two defaults are the opposite of what is expected, so they pass only if the stored
    // value is read. The text "true" counts as a boolean, "maybe" does not.
    const BoolCase bools[] = {
        {"UseParentalGateLink", true, false, "* RS:> UseParentalGateLink == False"},
        {"Flag", false, true, "* RS:> Flag == True"},
        {"NotABool", true, true,
         "* RS:> ERROR Key: NotABool == True, Exception: \"maybe\" is not a boolean"},
        {"Missing", false, false, "* RS:> NO Key: Missing"},
    };
    for (const BoolCase& c : bools) {
        LogCapture log;
        EXPECT_EQ(MyRS::GetBool(c.key, c.defaultValue, true), c.expected) << c.key;
        EXPECT_TRUE(log.Contains(c.logLine)) << c.key;
    }

    // UpdateValue writes only on success: 9 becomes 7 from "AsText", and the failed conversion and
    // the missing key both leave the 7 in place.
    int value = 9;
    EXPECT_TRUE(MyRS::UpdateValue("AsText", value, true));
    EXPECT_EQ(value, 7);
    EXPECT_FALSE(MyRS::UpdateValue("NotANumber", value, true));
    EXPECT_FALSE(MyRS::UpdateValue("Missing", value, false));
    EXPECT_EQ(value, 7);
}

// A file source that cannot be used still ends in ready, with the defaults in force; a failed HTTP
// fetch without a cached copy does not.
TEST_F(MyRSTest, ABadOrMissingFileGivesTheDefaults) {
    // What is put at the settings path before the start. None also serves the device case, which
    // reads from another path.
    enum class Make { None, Text, Fifo, Big };
    struct Case {
        const char* what;
        Make make;
        const char* text;    // Make::Text
        const char* source;  // nullptr: the remote-settings file
        const char* logLine;
    };
    const Case cases[] = {
        {"no file", Make::None, nullptr, nullptr, "; the defaults apply"},
        {"not JSON", Make::Text, "{\"DoYouLikeThisGameRundays\": 5", nullptr,
         "is not JSON; it is ignored"},
        {"not an object", Make::Text, "[5]", nullptr, "is not a JSON object; it is ignored"},
        // A FIFO without a writer would block the reader (and the exit that joins it) forever.
        {"a FIFO", Make::Fifo, nullptr, nullptr, "is not a regular file; it is ignored"},
        // A device that never ends would grow the reader's memory until it is killed.
        {"an endless device", Make::None, nullptr, "/dev/zero",
         "'/dev/zero' is not a regular file; it is ignored"},
        {"past the cap", Make::Big, nullptr, nullptr, "is larger than 256 KiB; it is ignored"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RestartGame(c.source ? c.source : "");
        // Clears what the previous case left: "no file" needs the path empty, and mkfifo fails if
        // something is already there.
        std::filesystem::remove(remoteFile());
        if (c.make == Make::Text) WriteRemoteFile(c.text);
        if (c.make == Make::Fifo) {
            ASSERT_EQ(::mkfifo(remoteFile().c_str(), 0600), 0);
        }
        // The padding alone is 256 KiB and the JSON around it takes the file over the cap. The
        // text is valid and holds 5, so reading 2 shows that the size ruled it out.
        if (c.make == Make::Big)
            WriteRemoteFile("{\"DoYouLikeThisGameRundays\": 5, \"pad\": \"" +
                            std::string(256 * 1024, 'x') + "\"}");
        log_.Clear();
        ASSERT_TRUE(StartServices());
        EXPECT_TRUE(log_.Contains(c.logLine));
        EXPECT_EQ(MyRS::GetInt(MyRS::kDoYouLikeThisGameRundays, 2, true), 2);
        EXPECT_TRUE(MyRS::GetBool(MyRS::kUseParentalGateLink, true, true));
    }
    std::filesystem::remove(remoteFile());
}

// At exit a fetch from a server that does not answer is ended, not waited out.
TEST_F(MyRSTest, TheExitEndsAFetchUnderWay) {
    // The server takes the request and never answers, so the fetch stays open until something ends
    // it.
    Server server(Server::Mode::Hang, "{}");
    RestartGame(server.url());
    // Replaces the settings made by RestartGame with a 60 s timeout, so that the timeout cannot be
    // what ends the fetch.
    engine::RemoteSettingsClient::Configure(
        {.source = server.url(),
         .cacheFile = tempDir() / "state" / "remote-settings-cache.json",
         .timeout = std::chrono::milliseconds(60000)});
    StartAnalytics();
    MyRS::Initialize();
    // Waits until the request has arrived; ending the fetch earlier would not test one under way.
    ASSERT_TRUE(StepUntil([&] { return server.requests() == 1; }));
    engine::RemoteSettingsClient::EndFetch();
    EXPECT_TRUE(log_.Contains("failed: ended: the program is closing"));
    // Gives a late result the chance to be handled; the settings must still not be ready.
    StepFrames(2);
    EXPECT_FALSE(MyRS::IsReady());
}

// The body would give 6 in each case, but only the Json mode delivers it. The others leave the
// settings not ready, and reads give the default 2.
TEST_F(MyRSTest, HttpAnswersEachEndInAUsableValue) {
    struct Case {
        Server::Mode mode;
        bool ready;
        int days;
        const char* logLine;
    };
    const Case cases[] = {
        {Server::Mode::Json, true, 6, "remote settings: 1 values from 'http://127.0.0.1:"},
        {Server::Mode::Status500, false, 2, "failed: HTTP status 500"},
        {Server::Mode::Hang, false, 2, "failed: Timeout was reached"},
        {Server::Mode::Garbage, false, 2, "failed: the answer is not JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // The Json case leaves a good answer in the cache, which would otherwise stand in for the
        // failing cases after it.
        std::filesystem::remove(tempDir() / "state" / "remote-settings-cache.json");
        Server server(c.mode, R"({"DoYouLikeThisGameRundays": 6})");
        RestartGame(server.url());
        log_.Clear();
        EXPECT_EQ(StartServices(), c.ready);
        // Exactly one request, so a failed fetch is not repeated within the start.
        EXPECT_EQ(server.requests(), 1);
        EXPECT_TRUE(log_.Contains(c.logLine));
        if (!c.ready) {
            EXPECT_TRUE(log_.Contains(LogLevel::Error, "### Failed to fetch Remote Config."));
        }
        EXPECT_EQ(MyRS::GetInt(MyRS::kDoYouLikeThisGameRundays, 2, true), c.days);
    }
}

// The starts build on each other: the first good answer fills the cache, then the server fails,
// then it is gone, and last the clock passes the copy's lifetime.
TEST_F(MyRSTest, TheLastGoodAnswerStandsInUntilItExpires) {
    // Held by pointer so that a case can destroy the server in the middle of the test.
    auto server =
        std::make_unique<Server>(Server::Mode::Json, R"({"DoYouLikeThisGameRundays": 6})");
    // Copied because the address is still needed for restarts after the server has been destroyed.
    const std::string url = server->url();
    RestartGame(url);
    ASSERT_TRUE(StartServices());

    struct Start {
        const char* what;
        void (*before)(std::unique_ptr<Server>&);
        bool ready;
        int days;
        const char* logLine;
    };
    const Start starts[] = {
        {"the server fails", [](auto& s) { s->SetMode(Server::Mode::Status500); }, true, 6,
         "using the copy cached"},
        {"the server is gone", [](auto& s) { s.reset(); }, true, 6, "using the copy cached"},
        {"eight days later the copy has expired",
         [](auto&) {
             // Only the time changes here: the server is already gone, so once the copy is too old
             // nothing is left but the default 2.
             engine::WallClock::SetForTest(engine::WallClock::Now() + std::chrono::hours(24 * 8));
         },
         false, 2, "### Failed to fetch Remote Config."},
    };
    for (const Start& s : starts) {
        SCOPED_TRACE(s.what);
        // Applied before the restart, so the new start meets the changed server or clock.
        s.before(server);
        RestartGame(url);
        log_.Clear();
        EXPECT_EQ(StartServices(), s.ready);
        EXPECT_TRUE(log_.Contains(s.logLine));
        EXPECT_EQ(MyRS::GetInt(MyRS::kDoYouLikeThisGameRundays, 2, true), s.days);
    }
}

// The copy kept of an answer is a cache (the user's cache folder), not the game's state.
TEST_F(MyRSTest, TheAnswersCopyIsKeptInTheCacheFolder) {
    Server server(Server::Mode::Json, R"({"DoYouLikeThisGameRundays": 6})");
    RestartGame(server.url());
    // No cacheFile is given, unlike in the test of the exit, so the client picks its default
    // place, which is what is checked here.
    engine::RemoteSettingsClient::Configure(  // where the program keeps it
        {.source = server.url(), .timeout = std::chrono::milliseconds(300)});
    ASSERT_TRUE(StartServices());
    // Both variables must be set by now, since a path cannot be built from the null that getenv
    // returns for an unset one.
    const std::filesystem::path cache = std::getenv("XDG_CACHE_HOME");
    const std::filesystem::path state = std::getenv("XDG_STATE_HOME");
    EXPECT_TRUE(std::filesystem::exists(cache / "grovekeep" / "remote-settings-cache.json"));
    EXPECT_FALSE(std::filesystem::exists(state / "grovekeep" / "remote-settings-cache.json"));
}

}  // namespace
}  // namespace grovekeep
