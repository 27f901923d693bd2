/*
 * Crashes a forked child on purpose and checks, in the surviving parent, the report it left
 * behind. The reporter is configured before the fork, so child and parent agree on the report
 * folder; the child installs the handlers and dies, and the parent then plays the next start by
 * calling Install itself.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/LogCapture.h"
#include "engine/services/CrashReporter.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class CrashReporterDeathTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The child must share this test's folder: fork, not a fresh run of the program.
        GTEST_FLAG_SET(death_test_style, "fast");
        CrashReporter::Configure({.product = "Grovekeep", .version = "9.8.7", .folder = folder()});
    }
    fs::path folder() const { return tempDir() / "crashes"; }

    // A file that cannot be opened reads as an empty string, so the searches in it fail with a
    // message.
    static std::string Read(const fs::path& file) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(CrashReporterDeathTest, ACrashLeavesOneReportThatTheNextStartLogs) {
    EXPECT_EXIT(
        {
            CrashReporter::Install();
            Log::Info("the letter O was dropped on slot 2");
            std::raise(SIGSEGV);
        },
        ::testing::KilledBySignal(SIGSEGV), "");

    const auto reports = CrashReporter::NewReports();
    ASSERT_EQ(reports.size(), 1u);
    const std::string report = Read(reports[0]);
    for (const char* part : {"Grovekeep crash report\n", "version: 9.8.7\n", "signal: 11 SIGSEGV",
                             "  the letter O was dropped on slot 2\n", "backtrace:\n"}) {
        EXPECT_NE(report.find(part), std::string::npos) << part << "\n" << report;
    }

    // The next start: the report is logged once and kept aside.
    LogCapture log;
    // Install both logs the waiting report and moves it to the reported folder, which is why
    // NewReports is empty afterwards.
    ASSERT_TRUE(CrashReporter::Install());
    EXPECT_EQ(log.Count("an earlier run crashed"), 1);
    EXPECT_TRUE(log.Contains(reports[0].filename().string()));
    EXPECT_TRUE(CrashReporter::NewReports().empty());
    EXPECT_TRUE(fs::exists(folder() / "reported" / reports[0].filename()));

    CrashReporter::Uninstall();
    // Drops the first start's message, which would otherwise satisfy the search below.
    log.Clear();
    CrashReporter::Install();
    EXPECT_FALSE(log.Contains("an earlier run crashed"));
    CrashReporter::Uninstall();
}

// The reporter must not swallow the signal or turn it into a normal exit: KilledBySignal accepts
// only a child that the signal itself ended.
TEST_F(CrashReporterDeathTest, TheProcessStillEndsWithItsOwnSignal) {
    EXPECT_EXIT(
        {
            CrashReporter::Install();
            std::abort();
        },
        ::testing::KilledBySignal(SIGABRT), "");
    ASSERT_EQ(CrashReporter::NewReports().size(), 1u);
    EXPECT_NE(Read(CrashReporter::NewReports()[0]).find("signal: 6 SIGABRT"), std::string::npos);
}

}  // namespace
}  // namespace engine
