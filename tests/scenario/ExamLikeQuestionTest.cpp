// The like-question in the exam scene: after a good exam, from the day count on and while
// the game is not rated, it comes up 3 s after the exam, stays 20 s, and the finale waits
// for it (and for the dialog its answer opens) before it leaves for the menu.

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

TEST_F(ExamLikeQuestionTest, AGoodExamAsksFromTheDayCountOnWhileNotRatedAndTheFinaleWaits) {
    struct Case {
        const char* name;
        int days;
        std::vector<int> wrongTaps;  // per question
        int stars;
        bool rated;
        bool asked;
    };
    const std::vector<int> none(7, 0);
    const std::vector<int> two = {1, 0, 1, 0, 1, 0, 0};
    const std::vector<int> four = {1, 1, 1, 1, 0, 0, 0};
    const std::vector<Case> cases = {
        {"first day", 1, none, 3, false, false},
        {"second day, three stars", 2, none, 3, false, true},
        {"many days, two stars", 9, two, 2, false, true},
        {"many days, one star", 9, four, 1, false, false},
        {"rated", 9, none, 3, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UsedOnDays(c.days);
        if (c.rated) engine::PlayerPrefs::SetInt(RateItNow::kRatedKey, 1);
        Build(0);
        // A short finale: without waiting it would leave before the question comes.
        scene.rabbit->music = engine::AudioClip::Create("finale", 1.0);
        ASSERT_NE(Question(), nullptr);
        EXPECT_FALSE(Question()->activeSelf()) << "hidden until the exam's end";
        AnswerAll(c.wrongTaps);
        ASSERT_TRUE(WaitForFinish());
        ASSERT_EQ(scene.player->starCount, c.stars);
        const double finishedAt = engine::Time::timeAsDouble();
        const double changeAt = RunUntilTheChange(2.9f);
        if (!c.asked) {
            EXPECT_GE(changeAt, 0) << "the finale leaves without a question";
            EXPECT_FALSE(QuestionShown());
        } else {
            EXPECT_LT(changeAt, 0) << "the finale waits for the question to come";
            EXPECT_FALSE(QuestionShown()) << "not before 3 s";
            StepSeconds(0.2f);
            EXPECT_TRUE(QuestionShown()) << "3 s after the exam";
            // It stays 20 s, the finale waiting with it, and then goes with the finale.
            EXPECT_LT(RunUntilTheChange(19.5f), 0) << "the scene changed under the question";
            const double after = RunUntilTheChange(1.5f);
            EXPECT_GE(after, 0);
            EXPECT_NEAR(after - finishedAt, 23, 0.5);
        }
        TearDown();
        SetUp();
    }
}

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
