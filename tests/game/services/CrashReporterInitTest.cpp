/*
 * Starts CrashReporterInit twice, once over a folder that already holds a report and once over a
 * folder that cannot be created, and reads the outcome from the log and the installed flag.
 * Configure comes before the component in both runs, and WaitForCheck comes before the checks.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/services/CrashReporter.h"
#include "game/services/CrashReporterInit.h"
#include "tests/game/content/GameCoreTest.h"

namespace grovekeep {
namespace {

class CrashReporterInitTest : public testing::GameCoreTest {};

TEST_F(CrashReporterInitTest, AStartInstallsTheReporterAndTellsOfAnEarlierCrash) {
    const auto folder = tempDir() / "state" / "crashes";
    engine::CrashReporter::Configure({.product = "Grovekeep", .folder = folder});
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of this statement, so the report is complete on disk
    // before the reporter looks for it.
    std::ofstream(folder / "crash-1798000000-42.txt") << "Grovekeep crash report\n";

    engine::LogCapture log;
    engine::GameObject::Create("Start")->AddComponent<CrashReporterInit>();
    StepFrames(1);
    // The look at earlier reports may still be going on after the frame; without this wait its log
    // line could be missed.
    engine::CrashReporter::WaitForCheck();
    EXPECT_TRUE(engine::CrashReporter::installed());
    EXPECT_TRUE(log.Contains("an earlier run crashed; its report is '" +
                             (folder / "reported" / "crash-1798000000-42.txt").string()));

    // A folder that cannot be made: logged, nothing installed, play goes on.
    Restart();
    // A regular file cannot contain a folder, so creating "blocked/crashes" has to fail.
    std::ofstream(tempDir() / "blocked") << "a file, not a folder";
    engine::CrashReporter::Configure({.folder = tempDir() / "blocked" / "crashes"});
    log.Clear();
    engine::GameObject::Create("Start")->AddComponent<CrashReporterInit>();
    StepFrames(1);
    engine::CrashReporter::WaitForCheck();
    EXPECT_FALSE(engine::CrashReporter::installed());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "### CrashReporter: Could not resolve all dependencies: "
                             "UnavailableFolder"));
}

}  // namespace
}  // namespace grovekeep
