/*
 * Takes the analytics wrapper from start to written event, either through the FBA_Initialize
 * component, which waits a second, or by calling FBA::Initialize directly. Events sent before
 * readiness are lost; later ones are read back from the events file as JSON. Log lines serve as
 * the second witness, above all for what must happen once or not at all.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/services/AnalyticsClient.h"
#include "game/services/FBA.h"
#include "game/services/FBA_Initialize.h"
#include "tests/game/services/ServicesTest.h"

namespace grovekeep {
namespace {

using engine::LogCapture;
using engine::LogLevel;

class FBATest : public testing::ServicesTest {};

TEST_F(FBATest, AnEventBeforeReadyIsLoggedAndDropped) {
    engine::GameObject::Create("Start")->AddComponent<FBA_Initialize>();
    // Halfway through the starter's one-second wait, so analytics cannot be ready yet.
    StepSeconds(0.5f);
    LogCapture log;
    FBA::LogEvent("ExamFinished",
                  {FBA::Param("Level", "3"), FBA::Param("Stars", 2), FBA::Param("Time_s", 41)});
    // The whole list is compared, so the order counts too: name, parameters as given, then the
    // reason for the drop.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "### FBA.LogEvent: ExamFinished", "fba:  -> Level = 3",
                               "fba:  -> Stars = 2", "fba:  -> Time_s = 41",
                               "### FBA: Analytics client is not ready, skipping LogEvent"}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "not ready"));
    EXPECT_FALSE(FBA::IsReady());

    ASSERT_TRUE(StepUntil([] { return FBA::IsReady(); }));
    EXPECT_GE(engine::Time::time(), 1.0f);
    EXPECT_TRUE(EventNames().empty());  // not queued for later
    FBA::LogEvent("ExamFinished",
                  {FBA::Param("Level", "3"), FBA::Param("Stars", 2), FBA::Param("Time_s", 41)});
    auto events = Events();
    ASSERT_EQ(events.size(), 1u);
    // Comparing the text checks both parameter order and types: "3" was passed as a string and
    // keeps its quotes, 2 and 41 stay numbers.
    EXPECT_EQ(events[0]["params"].dump(), R"({"Level":"3","Stars":2,"Time_s":41})");
}

TEST_F(FBATest, EventNamesAreNormalisedParameterNamesAreNot) {
    StartAnalytics();
    struct Case {
        const char* sent;
        const char* written;
    };
    // Each space, dot or dash becomes one underscore and runs are not merged, so " a..b--c  "
    // gives "_a__b__c__". Letters outside ASCII are kept.
    const Case cases[] = {{"Level Done-1.2", "Level_Done_1_2"},
                          {"ExamFinished", "ExamFinished"},
                          {" a..b--c  ", "_a__b__c__"},
                          {"Урок 1", "Урок_1"}};
    LogCapture log;
    for (const Case& c : cases) FBA::LogEvent(c.sent, "Time s", "1.5");
    auto events = Events();
    ASSERT_EQ(events.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(events[i]["event"], cases[i].written);
        // The key still has its space, though a space in an event name would have been replaced.
        EXPECT_EQ(events[i]["params"]["Time s"], "1.5");
        EXPECT_TRUE(log.Contains(std::string("### FBA.LogEvent: ") + cases[i].written));
    }
}

TEST_F(FBATest, InitializeRunsOnceAndAnnouncesReadinessOnce) {
    int announced = 0;
    auto token = FBA::OnAnalyticsReady().Subscribe([&] { ++announced; });
    LogCapture log;
    FBA::Initialize();
    FBA::Initialize();
    EXPECT_EQ(log.Count("### FBA: Initialize() was already called. Skipping duplicate "
                        "initialization."),
              1);
    ASSERT_TRUE(StepUntil([] { return FBA::IsReady(); }));
    // A few more frames give a repeated announcement the chance to show up in the count.
    StepFrames(3);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(log.Count("### FBA: Analytics client is ready"), 1);
}

TEST_F(FBATest, AFailedCheckLeavesAnalyticsOffForTheRun) {
    engine::AnalyticsClient::Configure({.file = tempDir() / ""});
    LogCapture log;
    // One failed check is final: nothing tries again in the frames that follow, and events are
    // dropped with an error.
    FBA::Initialize();
    StepFrames(5);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "### FBA: Could not resolve all analytics dependencies: "
                             "UnavailableDisabled"));
    EXPECT_FALSE(FBA::IsReady());
    FBA::LogEvent("DISLIKE", "Action", "CANCEL");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "skipping LogEvent"));
}

TEST_F(FBATest, OnlyTheFirstStarterActsAndADeadOneHandsOver) {
    auto* first = engine::GameObject::Create("First")->AddComponent<FBA_Initialize>();
    StepSeconds(0.5f);
    // First goes at 0.5 s, before its wait has ended, so it must give up its place for a later
    // starter to act.
    engine::Destroy(first->gameObject());  // a scene change within its second
    StepFrames(1);
    engine::GameObject::Create("Second")->AddComponent<FBA_Initialize>();
    engine::GameObject::Create("Third")->AddComponent<FBA_Initialize>();
    LogCapture log;
    ASSERT_TRUE(StepUntil([] { return FBA::IsReady(); }));
    // Longer than a starter's one-second wait, so if Third were also going to act, its call would
    // be in the log by now.
    StepSeconds(1.5f);
    EXPECT_EQ(log.Count("### FBA: Initializing"), 1);
    EXPECT_FALSE(log.Contains("already called"));
}

TEST_F(FBATest, TurnedOffAnalyticsIsReadyButWritesNothing) {
    engine::AnalyticsClient::Configure({.enabled = false, .file = eventsFile()});
    StartAnalytics();
    FBA::LogEvent("ExamFinished", {FBA::Param("Stars", 3)});
    // Without the flush, a missing file could merely mean that the event was still in a buffer.
    engine::AnalyticsClient::Flush();
    EXPECT_FALSE(std::filesystem::exists(eventsFile()));
}

}  // namespace
}  // namespace grovekeep
