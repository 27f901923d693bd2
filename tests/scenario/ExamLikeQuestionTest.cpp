// The like-question in the exam scene: after a good exam, from the day count on and while
// the game is not rated, it comes up 3 s after the exam; the finale does not wait for it
// (it goes with the scene) but does wait for the dialog its answer opens.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/SceneRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputSimulator.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/autoplay/MenuAutoplay.h"
#include "game/exam/ExamCardPlayer.h"
#include "game/exam/RabbitPlaySoundAndExit.h"
#include "game/gate/FinishExamShowQuestion.h"
#include "game/gate/RateItNow.h"
#include "game/scenes/AppSceneLoader.h"
#include "game/scenes/MyPopup.h"
#include "game/state/DaysFromInstall.h"
#include "tests/scenario/ExamSceneFixture.h"

namespace grovekeep::testing {
namespace {

class ExamLikeQuestionTest : public ExamSceneTest {
protected:
    void SetUp() override {
        ExamSceneTest::SetUp();
        RegisterScenes(CommandLineOptions{});  // the real menu behind the finale
    }
    // A history of `days` days of use, today counted.
    static void UsedOnDays(int days) {
        engine::PlayerPrefs::SetInt(DaysFromInstall::kRunDayTotalKey, days);
        engine::PlayerPrefs::SetInt(DaysFromInstall::kLastDayKey, DaysFromInstall::GetToday());
    }
    // The question's popup, hidden or not; nullptr once it is gone.
    engine::GameObject* Question() const {
        const auto& popup = scene.likeQuestion ? scene.likeQuestion->messagePopup : nullptr;
        return popup ? popup->gameObject() : nullptr;
    }
    bool QuestionShown() const {
        engine::GameObject* q = Question();
        return q && q->activeInHierarchy() && q->GetComponent<MyPopup>()->isOpen();
    }
    // Runs until the finale asks for the scene change; its time, or -1.
    double RunUntilTheChange(float maxSeconds) {
        for (int i = 0; i < static_cast<int>(maxSeconds * 60); ++i) {
            if (AppSceneLoader::isChangingScene()) return engine::Time::timeAsDouble();
            StepFrames(1);
        }
        return -1;
    }
    // A real tap on the button `name` of the dialog `dialog`.
    void TapButton(const char* dialog, const char* name) {
        engine::GameObject* window = engine::GameObject::Find(dialog);
        engine::Transform* button = window ? window->transform()->Find(name) : nullptr;
        ASSERT_NE(button, nullptr) << dialog << "/" << name;
        engine::InputSimulator::Tap(
            finger, MenuAutoplay::CentreOnScreen(scene.camera.get(),
                                                 *button->gameObject()->rectTransform()));
        StepFrames(4);
    }
};

struct LikeCase {
    const char* name;
    int days;
    std::vector<int> wrongTaps;  // per question
    int stars;
    bool rated;
    bool asked;
};

const std::vector<int> kNoWrongTap(7, 0);
const LikeCase kLikeCases[] = {
    {"FirstDay", 1, kNoWrongTap, 3, false, false},
    {"SecondDayThreeStars", 2, kNoWrongTap, 3, false, true},
    {"ManyDaysTwoStars", 9, {1, 0, 1, 0, 1, 0, 0}, 2, false, true},
    {"ManyDaysOneStar", 9, {1, 1, 1, 1, 0, 0, 0}, 1, false, false},
    {"Rated", 9, kNoWrongTap, 3, true, false},
};

class ExamLikeQuestionCaseTest : public ExamLikeQuestionTest,
                                 public ::testing::WithParamInterface<LikeCase> {};

// The question never holds the finale: the scene changes when the music ends, whether it was
// asked or not, and a question still open goes with the scene.
TEST_P(ExamLikeQuestionCaseTest, AGoodExamAsksAndTheQuestionGoesWithTheScene) {
    const LikeCase& c = GetParam();
    UsedOnDays(c.days);
    if (c.rated) engine::PlayerPrefs::SetInt(RateItNow::kRatedKey, 1);
    Build(0);
    ASSERT_NE(Question(), nullptr);
    EXPECT_FALSE(Question()->activeSelf()) << "hidden until the exam's end";
    AnswerAll(c.wrongTaps);
    ASSERT_TRUE(WaitForFinish());
    ASSERT_EQ(scene.player->starCount, c.stars);
    const double finishedAt = engine::Time::timeAsDouble();
    ASSERT_NE(scene.rabbit->audioclip, nullptr);
    ASSERT_NE(scene.rabbit->music, nullptr);
    // The rabbit's sound, the music, and the change half a second before the music's end.
    const double musicEndsAt =
        finishedAt + scene.rabbit->audioclip->length() + scene.rabbit->music->length();
    ASSERT_GT(musicEndsAt - finishedAt, 3.5) << "the finale outlasts the question's delay";

    StepSeconds(2.9f);
    EXPECT_FALSE(QuestionShown()) << "not before 3 s";
    StepSeconds(0.2f);
    EXPECT_EQ(QuestionShown(), c.asked) << "3 s after the exam";
    const double changeAt = RunUntilTheChange(30);
    ASSERT_GE(changeAt, 0) << "the finale never left";
    EXPECT_NEAR(changeAt, musicEndsAt - 0.5, 0.3) << "the change waited for the question";
    EXPECT_EQ(QuestionShown(), c.asked) << "still open when the scene changes";
    StepSeconds(2);
    EXPECT_FALSE(AppSceneLoader::isChangingScene());
    EXPECT_EQ(Question(), nullptr) << "the question went with the exam scene";
}

INSTANTIATE_TEST_SUITE_P(Cases, ExamLikeQuestionCaseTest, ::testing::ValuesIn(kLikeCases),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(ExamLikeQuestionTest, YesOpensTheRatingDialogAndTheFinaleWaitsForItToo) {
    UsedOnDays(3);
    Build(0);
    AnswerAll(std::vector<int>(7, 0));
    ASSERT_TRUE(WaitForFinish());
    StepSeconds(3.5f);
    ASSERT_TRUE(QuestionShown());
    TapButton("LikeQuestion", "Yes");
    StepSeconds(1);
    EXPECT_EQ(Question(), nullptr);
    ASSERT_NE(engine::GameObject::Find("RateDialog"), nullptr);
    EXPECT_LT(RunUntilTheChange(25), 0) << "the rating dialog holds the finale";
    TapButton("RateDialog", "DoNotAskAgain");
    EXPECT_EQ(engine::PlayerPrefs::GetInt(RateItNow::kRatedKey, 0), 1);
    EXPECT_GE(RunUntilTheChange(1), 0);
}

}  // namespace
}  // namespace grovekeep::testing
