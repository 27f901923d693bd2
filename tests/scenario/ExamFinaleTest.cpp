// After the last question: the stars on show, the rabbit's sound, the music and the way
// back to the menu, which then shows the stars and the next level open; the finale's wait
// for open dialogs; and every picture the exam loaded is given back with the scene.

#include <gtest/gtest.h>

#include <string>

#include "app/CommandLine.h"
#include "app/SceneRegistry.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioTimeline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/InputSimulator.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/content/WordCard.h"
#include "game/exam/ExamCardPlayer.h"
#include "game/exam/ExamSetStarCount.h"
#include "game/exam/RabbitPlaySoundAndExit.h"
#include "game/gate/DoYouLikeQuestion.h"
#include "game/scenes/AppSceneLoader.h"
#include "game/scenes/MainCanvas.h"
#include "game/scenes/MyMenuLevel.h"
#include "game/scenes/MyPopup.h"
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
        RegisterScenes(CommandLineOptions{});  // the real menu
        menuLoads = 0;
        loaded = engine::SceneManager::sceneLoaded.Subscribe([this](engine::Scene& s) {
            if (s.name() == "Scene_Main") ++menuLoads;
        });
    }
    // Runs until the finale asks for the scene change; its time, or -1.
    double RunUntilTheChange(float maxSeconds = 30) {
        for (int i = 0; i < static_cast<int>(maxSeconds * 60); ++i) {
            if (AppSceneLoader::isChangingScene()) return engine::Time::timeAsDouble();
            StepFrames(1);
        }
        return -1;
    }
    // An open popup on the exam's main canvas (tagged as the like-question when asked).
    MyPopup* OpenPopup(bool likeQuestion) {
        auto* go = engine::GameObject::Create<engine::RectTransform>(
            "Popup", MainCanvas::GetCanvas()->transform());
        if (likeQuestion) go->AddComponent<DoYouLikeQuestion>();
        auto* popup = go->AddComponent<MyPopup>();
        popup->canvas = MainCanvas::GetCanvas();
        popup->Open("", nullptr);
        return popup;
    }
    int menuLoads = 0;
    engine::Subscription loaded;
};

TEST_F(ExamFinaleTest, TheRabbitsSoundThenTheMusicThenTheMenuWithTheStarsAndTheNextLevelOpen) {
    Build(0);
    AnswerAll({1, 0, 1, 0, 0, 0, 0});
    ASSERT_TRUE(WaitForFinish());
    const double finishedAt = engine::Time::timeAsDouble();
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::NeverSleep);
    // Two stars won, the third missed; the rabbit is out.
    ASSERT_TRUE(scene.stars);
    EXPECT_EQ(scene.stars->stars[1]->sprite(), scene.stars->starYellow);
    EXPECT_EQ(scene.stars->stars[2]->sprite(), scene.stars->starBlue);
    EXPECT_TRUE(scene.player->rabbit->activeSelf());

    const double changeAt = RunUntilTheChange();
    ASSERT_GE(changeAt, 0);
    const auto& timeline = engine::Audio::timeline();
    const auto* rabbit = timeline.Last("rabbit");
    const auto* music = timeline.Last("finale");
    ASSERT_NE(rabbit, nullptr);
    ASSERT_NE(music, nullptr);
    EXPECT_NEAR(rabbit->time, finishedAt, 2 * kFrame);
    EXPECT_NEAR(music->time, rabbit->time + rabbit->length, 2 * kFrame);
    EXPECT_FALSE(music->loop);
    // The change starts half a second before the music ends (duration 1).
    EXPECT_NEAR(changeAt, music->time + music->length - 0.5, 3 * kFrame);
    EXPECT_EQ(AppSceneLoader::currentScene(), AppScenes::Scene_Main);

    // Behind the fade, the menu: level 1 with two stars, level 2 open.
    for (int i = 0; i < 60 * 3 && menuLoads == 0; ++i) StepFrames(1);
    ASSERT_EQ(menuLoads, 1);
    StepFrames(2);
    const MyMenuLevel* first = nullptr;
    const MyMenuLevel* second = nullptr;
    for (const MyMenuLevel* level : engine::FindObjectsOfType<MyMenuLevel>(true)) {
        if (level->LevelNumber == 0) first = level;
        if (level->LevelNumber == 1) second = level;
    }
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->buttonBackground->GetComponent<engine::Image>()->sprite(),
              first->backgrounds[2]);
    EXPECT_FALSE(second->buttonLockImage->activeSelf());
    EXPECT_EQ(second->buttonBackground->GetComponent<engine::Image>()->sprite(),
              second->backgrounds[0]);
}

struct HoldCase {
    const char* name;
    bool dialog;        // a dialog (settings, gate, ...) is open
    bool likeQuestion;  // the like-question is open
    bool waits;
};

class ExamFinaleHoldTest : public ExamFinaleTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(ExamFinaleHoldTest, AnOpenDialogHoldsTheMenuBackWithLoopingMusicButTheLikeQuestionDoesNot) {
    const HoldCase& c = GetParam();
    Build(0);
    StepFrames(1);
    // Straight to the finale: no question needed for what follows it.
    scene.player->StopAllRoutines();
    // The like-question first: it is the first popup found, the dialog comes after it.
    if (c.likeQuestion) OpenPopup(true);
    MyPopup* dialog = c.dialog ? OpenPopup(false) : nullptr;
    scene.player->FinishExam();
    const double changeAt = RunUntilTheChange(20);
    const auto& timeline = engine::Audio::timeline();
    const auto* music = timeline.Last("finale");
    ASSERT_NE(music, nullptr);
    if (!c.waits) {
        EXPECT_NEAR(changeAt, music->time + music->length - 0.5, 3 * kFrame);
        return;
    }
    EXPECT_LT(changeAt, 0) << "the scene changed under an open dialog";
    // The loop took over once the first play had ended, never both at once.
    ASSERT_EQ(timeline.Count("finale"), 2);
    const engine::AudioTimeline::Entry* once = nullptr;
    const engine::AudioTimeline::Entry* loop = nullptr;
    for (const auto& e : timeline.entries()) {
        if (e.clip == "finale") (e.loop ? loop : once) = &e;
    }
    ASSERT_NE(once, nullptr);
    ASSERT_NE(loop, nullptr);
    EXPECT_GE(loop->time, once->time + once->length - kFrame);
    EXPECT_LE(loop->time, once->time + once->length + 0.3 + kFrame);
    // Closing the dialog lets the finale go on within 0.3 s.
    dialog->Close();
    const double closedAt = engine::Time::timeAsDouble();
    const double laterChange = RunUntilTheChange(2);
    ASSERT_GE(laterChange, 0);
    EXPECT_LE(laterChange - closedAt, 0.3 + 2 * kFrame);
}

INSTANTIATE_TEST_SUITE_P(Popups, ExamFinaleHoldTest,
                         ::testing::Values(HoldCase{"ADialog", true, false, true},
                                           HoldCase{"ADialogAndTheLikeQuestion", true, true, true},
                                           HoldCase{"OnlyTheLikeQuestion", false, true, false}),
                         [](const ::testing::TestParamInfo<HoldCase>& p) {
                             return std::string(p.param.name);
                         });

// In the middle of an exam (by the back key), and at its end through the finale.
class ExamLeaveTest : public ExamFinaleTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ExamLeaveTest, LeavingTheExamGivesBackEveryPictureItLoaded) {
    const bool toTheEnd = GetParam();
    ASSERT_EQ(LoadedPictures(), 0);
    Build(0);
    if (toTheEnd) {
        AnswerAll({0, 0, 0, 0, 0, 0, 0});
    } else {
        AnswerAll({0});
        ASSERT_TRUE(WaitForQuestion());
        // The four pictures and the background.
        EXPECT_EQ(LoadedPictures(), 5);
        engine::InputSimulator::PressKey(engine::KeyCode::Escape);
    }
    ASSERT_GE(RunUntilTheChange(), 0);
    for (int i = 0; i < 60 * 3 && menuLoads == 0; ++i) StepFrames(1);
    ASSERT_EQ(menuLoads, 1);
    StepFrames(2);
    for (const auto& [name, count] : WordCard::registeredAssets()) EXPECT_EQ(count, 0) << name;
}

INSTANTIATE_TEST_SUITE_P(When, ExamLeaveTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) {
                             return std::string(p.param ? "AfterTheFinale" : "InTheMiddle");
                         });

}  // namespace
}  // namespace grovekeep::testing
