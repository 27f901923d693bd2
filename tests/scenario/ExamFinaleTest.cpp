// After the last question: the stars on show, the rabbit's sound, the music, and the way
// back to the menu; and every picture the exam loaded is given back with the scene.

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioTimeline.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Image.h"
#include "game/content/WordCard.h"
#include "game/exam/ExamCardPlayer.h"
#include "game/exam/ExamSetStarCount.h"
#include "game/exam/RabbitPlaySoundAndExit.h"
#include "tests/scenario/ExamSceneFixture.h"

namespace grovekeep::testing {
namespace {

constexpr double kFrame = 1.0 / 60;

int LoadedPictures() {
    int n = 0;
    for (const auto& [name, count] : WordCard::registeredAssets()) n += count;
    return n;
}

class ExamFinaleTest : public ExamSceneTest {
protected:
    void SetUp() override {
        ExamSceneTest::SetUp();
        // Where the finale leads, and a scene to leave to.
        engine::SceneManager::Register(10, "Scene_Main", [this](engine::Scene&) { ++menuLoads; });
        engine::SceneManager::Register(11, "Elsewhere", [](engine::Scene&) {});
        loaded = engine::SceneManager::sceneLoaded.Subscribe([this](engine::Scene& s) {
            if (s.name() == "Scene_Main") menuAt = engine::Time::timeAsDouble();
        });
    }
    int menuLoads = 0;
    double menuAt = -1;
    engine::Subscription loaded;
};

TEST_F(ExamFinaleTest, TheRabbitsSoundThenTheMusicThenTheMenu) {
    Build(0);
    AnswerAll({1, 0, 1, 0, 0, 0, 0});
    ASSERT_TRUE(WaitForFinish());
    const double finishedAt = engine::Time::timeAsDouble();
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::NeverSleep);
    // Two stars won, the third missed.
    ASSERT_TRUE(scene.stars);
    EXPECT_EQ(scene.stars->stars[1]->sprite(), scene.stars->starYellow);
    EXPECT_EQ(scene.stars->stars[2]->sprite(), scene.stars->starBlue);
    EXPECT_TRUE(scene.player->rabbit->activeSelf());

    for (int i = 0; i < 60 * 30 && menuLoads == 0; ++i) StepFrames(1);
    ASSERT_EQ(menuLoads, 1);
    const auto& timeline = engine::Audio::timeline();
    const auto* rabbit = timeline.Last("rabbit");
    const auto* music = timeline.Last("finale");
    ASSERT_NE(rabbit, nullptr);
    ASSERT_NE(music, nullptr);
    EXPECT_NEAR(rabbit->time, finishedAt, 2 * kFrame);
    EXPECT_NEAR(music->time, rabbit->time + rabbit->length, 2 * kFrame);
    EXPECT_FALSE(music->loop);
    // The change starts half a second before the music ends (duration 1).
    EXPECT_NEAR(menuAt, music->time + music->length - 0.5, 3 * kFrame);
    EXPECT_EQ(timeline.Count("finale"), 1);
}

TEST_F(ExamFinaleTest, LeavingTheExamGivesBackEveryPictureItLoaded) {
    // In the middle of an exam, and at its end through the finale.
    for (const bool toTheEnd : {false, true}) {
        SCOPED_TRACE(toTheEnd ? "after the finale" : "in the middle");
        ASSERT_EQ(LoadedPictures(), 0);
        Build(0);
        if (toTheEnd) {
            AnswerAll({0, 0, 0, 0, 0, 0, 0});
            for (int i = 0; i < 60 * 30 && menuLoads == 0; ++i) StepFrames(1);
            ASSERT_EQ(menuLoads, 1);
        } else {
            AnswerAll({0});
            ASSERT_TRUE(WaitForQuestion());
            // The four pictures and the background.
            EXPECT_EQ(LoadedPictures(), 5);
            engine::SceneManager::LoadScene("Elsewhere");
        }
        StepFrames(2);
        EXPECT_EQ(LoadedPictures(), 0);
        for (const auto& [name, count] : WordCard::registeredAssets()) EXPECT_EQ(count, 0) << name;
    }
}

}  // namespace
}  // namespace grovekeep::testing
