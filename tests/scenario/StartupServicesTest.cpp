/*
 * Starts the game the way a first scene does and reads back the analytics events that follow:
 * Start_Values, then AppSettings. StartGame loads a scene whose builder adds the start-up
 * services, and StartEvents steps frames until both events are in. The last two tests skip the
 * scene and put FBALogStartValues on an object themselves, which lets them choose when analytics
 * becomes ready. Version codes and settings are set before the start, so that the report finds
 * them in place.
 */
#include <gtest/gtest.h>

#include "app/StartupServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/state/AppSettings.h"
#include "game/state/AppVersion.h"
#include "game/state/FBALogStartValues.h"
#include "tests/game/services/ServicesTest.h"

namespace grovekeep {
namespace {

using engine::LogCapture;

class StartupServicesTest : public testing::ServicesTest {
protected:
    // A start of the game: a first scene whose builder adds the start-up services.
    void StartGame() {
        engine::SceneManager::Register(0, "First", [](engine::Scene& s) { AddStartupServices(s); });
        engine::SceneManager::LoadScene(0);
        // Carries out the load at once, so the services exist before the caller steps its first
        // frame.
        engine::SceneManager::ApplyPendingLoad();
    }
    // The result of StepUntil is dropped: if it gives up, this returns whatever has arrived, so
    // callers assert the count before they index.
    std::vector<nlohmann::ordered_json> StartEvents() {
        StepUntil([this] { return Events().size() >= 2; });
        return Events();
    }
};

TEST_F(StartupServicesTest, AFreshInstallReportsItsStartValuesOnceRemoteSettingsAreIn) {
    AppVersion::SetVersionCodeForTest(562);
    AppSettings::SetUsePhonics(true);
    LogCapture log;
    StartGame();
    StepSeconds(0.9f);
    EXPECT_FALSE(log.Contains("### FBA: Initializing"));  // analytics waits a second
    auto events = StartEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["event"], "Start_Values");
    // Comparing the dumped text checks the order of the keys as well, since ordered_json keeps
    // insertion order. Code 562 shows up as 5.6.2.
    EXPECT_EQ(events[0]["params"].dump(),
              R"({"AppVersion":"5.6.2 GP","RunKind":"New Install","AppVersionHistory":"562",)"
              R"("AppLanguage":"RU/Russian","SysLanguage":"Russian"})");
    EXPECT_EQ(events[1]["event"], "AppSettings");
    EXPECT_EQ(events[1]["params"].dump(),
              R"({"UsePhonics":"True","AssembleLettersInSeries":"False","UseAmericanZ":"False"})");
    EXPECT_EQ(log.Count("### FBA Log StartValues"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("RCNT"), 1);  // the run history came with them

    // Later scenes with the same services report nothing more.
    engine::SceneManager::LoadScene(0);
    // Long enough for the one-second analytics wait and the three-second report delay to pass
    // again, so a repeated report would show.
    StepSeconds(5);
    EXPECT_EQ(Events().size(), 2u);
    EXPECT_EQ(log.Count("### FBA Log StartValues"), 1);
}

TEST_F(StartupServicesTest, TheKindOfRunFollowsTheVersionHistory) {
    struct Run {
        int code;
        const char* kind;
        const char* history;
    };
    // The runs build on one another: the history survives RestartGame, puts the newest code first
    // and does not repeat an unchanged one.
    const Run runs[] = {{561, "New Install", "561"},
                        {561, "Regular", "561"},
                        {562, "Update", "562,561"},
                        {562, "Regular", "562,561"}};
    for (const Run& r : runs) {
        // The previous run's events go first, so the two counted below belong to this run.
        std::filesystem::remove(eventsFile());
        RestartGame();
        AppVersion::SetVersionCodeForTest(r.code);
        StartGame();
        auto events = StartEvents();
        ASSERT_EQ(events.size(), 2u) << r.kind;
        EXPECT_EQ(events[0]["params"]["RunKind"], r.kind);
        EXPECT_EQ(events[0]["params"]["AppVersionHistory"], r.history);
    }
}

TEST_F(StartupServicesTest, WithAnalyticsAlreadyReadyTheReportFollowsThreeSecondsLater) {
    StartAnalytics();
    const float start = engine::Time::time();
    engine::GameObject::Create("Report")->AddComponent<FBALogStartValues>();
    // 174 frames of 1/60 s, six short of the three seconds.
    StepSeconds(2.9f);
    EXPECT_TRUE(EventNames().empty());
    StepUntil([this] { return Events().size() >= 2; });
    EXPECT_GE(engine::Time::time() - start, 3.0f);
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"Start_Values", "AppSettings"}));
}

TEST_F(StartupServicesTest, WithoutRemoteSettingsNothingIsReported) {
    engine::GameObject::Create("Report")->AddComponent<FBALogStartValues>();
    StepFrames(1);
    StartAnalytics();  // ready only after the report started waiting; no remote settings
    StepSeconds(5);
    EXPECT_TRUE(EventNames().empty());
}

}  // namespace
}  // namespace grovekeep
