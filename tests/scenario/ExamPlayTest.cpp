// The exam through real taps: stars from the questions with a wrong tap and what is stored,
// the four pictures of a question, frosting of wrong pictures, taps before the question,
// the right picture's way to the middle against the spelling's timeline, the praise, and
// the level that is examined.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioTimeline.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "game/content/WordCard.h"
#include "game/content/WordCardInfoList.h"
#include "game/content/WordCardList.h"
#include "game/exam/ExamCardPlayer.h"
#include "game/exam/ExamCardView.h"
#include "game/exam/StartExam.h"
#include "game/spelling/DockLetterController.h"
#include "game/spelling/WordCardView.h"
#include "game/study/LevelController.h"
#include "tests/scenario/ExamSceneFixture.h"

namespace grovekeep::testing {
namespace {

constexpr double kFrame = 1.0 / 60;

struct StarsCase {
    const char* name;
    std::vector<int> wrongTaps;  // per question
    int storedBefore;
    int stars;
    int storedAfter;
    int spellButtonFrom;  // first question (1-based) asked with the spell button; 0: none
};

class ExamStarsTest : public ExamSceneTest, public ::testing::WithParamInterface<StarsCase> {};

TEST_P(ExamStarsTest, QuestionsWithAWrongTapGiveTheStarsAndOnlyABetterResultIsStored) {
    const StarsCase& c = GetParam();
    WordCardInfoList::SetStarCount(0, c.storedBefore);
    engine::LogCapture log;
    Build(0);
    AnswerAll(c.wrongTaps);
    ASSERT_TRUE(WaitForFinish());
    EXPECT_EQ(scene.player->starCount, c.stars);
    EXPECT_EQ(WordCardInfoList::GetStarCount(0), c.storedAfter);
    // Reported with the level as text, then the stars and the seconds.
    const auto lines = log.lines();
    const auto event = std::find(lines.begin(), lines.end(), "### FBA.LogEvent: ExamFinished");
    ASSERT_NE(event, lines.end());
    ASSERT_LT(std::distance(lines.begin(), event) + 3, static_cast<long>(lines.size()));
    EXPECT_EQ(event[1], "fba:  -> Level = 0");
    EXPECT_EQ(event[2], "fba:  -> Stars = " + std::to_string(c.stars));
    EXPECT_EQ(event[3].rfind("fba:  -> Time_s = ", 0), 0u);

    // One question per card of the level, each with four different animals of the
    // level, the asked one among them.
    std::set<std::string> level, words;
    for (const auto& info : *WordCardInfoList::GetListByIndex(0))
        level.insert(WordCard(info).LocalizedName());
    ASSERT_EQ(asked.size(), 7u);
    for (size_t q = 0; q < asked.size(); ++q) {
        const auto& a = asked[q];
        words.insert(a.word);
        std::set<std::string> shown(a.shown.begin(), a.shown.end());
        EXPECT_EQ(shown.size(), 4u) << "question " << q + 1;
        EXPECT_TRUE(shown.contains(a.word)) << "question " << q + 1;
        for (const auto& w : shown) EXPECT_TRUE(level.contains(w)) << w;
        const bool expectButton =
            c.spellButtonFrom > 0 && static_cast<int>(q) + 1 >= c.spellButtonFrom;
        EXPECT_EQ(a.spellButtonAtStart, expectButton) << "question " << q + 1;
    }
    EXPECT_EQ(words, level);

    // Never the same praise twice in a row.
    const auto praises = PraisesPlayed();
    EXPECT_EQ(praises.size(), 7u);
    EXPECT_EQ(std::adjacent_find(praises.begin(), praises.end()), praises.end());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ExamStarsTest,
    ::testing::Values(StarsCase{"AllRight", {0, 0, 0, 0, 0, 0, 0}, 2, 3, 3, 0},
                      // several wrong taps on one question count once
                      StarsCase{"ThreeWrongTapsOnOneQuestion", {3, 0, 0, 0, 0, 0, 0}, 0, 3, 3, 0},
                      StarsCase{"TwoQuestionsWrong", {1, 0, 1, 0, 0, 0, 0}, 0, 2, 2, 4},
                      // a worse result keeps the stored one
                      StarsCase{"WorseThanStored", {1, 1, 1, 0, 0, 0, 0}, 3, 2, 3, 3},
                      StarsCase{"FourQuestionsWrong", {1, 2, 1, 1, 0, 0, 0}, 0, 1, 1, 3}),
    [](const ::testing::TestParamInfo<StarsCase>& p) { return std::string(p.param.name); });

TEST_F(ExamSceneTest, AWrongPictureFrostsWithOneErrorSoundAndOffersTheSpellButton) {
    Build(0);
    ASSERT_TRUE(WaitForQuestion());
    const engine::Ref<ExamCardView> wrong = WrongView();
    Tap(wrong);
    StepSeconds(1);
    EXPECT_NEAR(wrong->frost(), scene.player->errorFrostAmount, 1e-4);
    EXPECT_EQ(engine::Audio::timeline().Count("error"), 1);
    EXPECT_TRUE(scene.dock->IsSpellButtonVisible());

    // The second tap plays no second error sound, keeps the frost and answers nothing.
    Tap(wrong);
    StepSeconds(1);
    EXPECT_EQ(engine::Audio::timeline().Count("error"), 1);
    EXPECT_NEAR(wrong->frost(), scene.player->errorFrostAmount, 1e-4);
    EXPECT_TRUE(scene.player->isAsking());
    EXPECT_TRUE(scene.player->errorCardPressed);

    // The right tap clears the frost and counts the question as one with a wrong tap.
    Tap(scene.player->RightView());
    EXPECT_FALSE(scene.player->isAsking());
    EXPECT_EQ(scene.player->errorCount, 1);
    StepSeconds(1.5f);
    EXPECT_NEAR(wrong->frost(), 0, 1e-4);
    EXPECT_FALSE(scene.dock->IsSpellButtonVisible());
}

TEST_F(ExamSceneTest, TapsWhileThePicturesFlyInDoNotAnswer) {
    Build(0);
    // The pictures fly for 0.55 s and the question comes 1 s after they set off.
    StepSeconds(0.7f);
    ASSERT_FALSE(scene.player->isAsking());
    Tap(WrongView());
    Tap(scene.player->RightView());
    ASSERT_TRUE(WaitForQuestion());
    StepSeconds(1);
    EXPECT_TRUE(scene.player->isAsking());
    EXPECT_FALSE(scene.player->errorCardPressed);
    Tap(scene.player->RightView());
    EXPECT_FALSE(scene.player->isAsking());
    EXPECT_EQ(scene.player->errorCount, 0);
}

TEST_F(ExamSceneTest, TheRightPictureGrowsInTheMiddleAndTheWordIsSpelledAfterThePraise) {
    Build(0);
    ASSERT_TRUE(WaitForQuestion());
    const engine::Ref<ExamCardView> right = scene.player->RightView();
    const auto card = right->card();
    const double tappedAt = engine::Time::timeAsDouble();
    Tap(right);

    // Follow the answer until the word itself is said.
    const auto& timeline = engine::Audio::timeline();
    const size_t before = timeline.entries().size();
    engine::Vector3 positionAtFirstLetter{9, 9, 9}, scaleAtFirstLetter{0, 0, 0};
    float dockYAtFirstLetter = 0;
    bool othersOutAtFirstLetter = false;
    const engine::AudioTimeline::Entry* word = nullptr;
    size_t firstLetter = 0;
    for (int frame = 0; frame < 60 * 15 && !word; ++frame) {
        StepFrames(1);
        const auto& entries = timeline.entries();
        for (size_t i = before; i < entries.size(); ++i) {
            const auto& e = entries[i];
            if (e.clip == card->cardInfo->resName()) word = &e;
            const bool isLetter =
                e.clip != "applause" && e.clip != "error" &&
                std::none_of(scene.player->answersRight.begin(), scene.player->answersRight.end(),
                             [&](const auto& c) { return c->name() == e.clip; });
            if (isLetter && !word && firstLetter == 0) {
                firstLetter = i;
                positionAtFirstLetter = right->transform()->localPosition();
                scaleAtFirstLetter = right->transform()->localScale();
                dockYAtFirstLetter = scene.dock->rectTransform()->anchoredPosition().y;
                othersOutAtFirstLetter = true;
                for (const auto& v : scene.player->views) {
                    if (v != right) othersOutAtFirstLetter &= v->posShift == 3;
                }
            }
        }
    }
    ASSERT_NE(word, nullptr) << "the word was not said";
    ASSERT_GT(firstLetter, 0u) << "no letter was spelled";

    // Applause and praise come with the tap (no picture was frosted, so no wait).
    const auto praises = PraisesPlayed();
    ASSERT_EQ(praises.size(), 1u);
    const auto* praise = timeline.Last(praises[0]);
    EXPECT_NEAR(praise->time, tappedAt, 0.1);
    EXPECT_NEAR(timeline.Last("applause")->time, praise->time, kFrame);
    // The letters start 1 s after the praise has ended, the picture in the middle at full
    // size, the other three gone, the dock at the bottom.
    const double letterAt = timeline.entries()[firstLetter].time;
    EXPECT_NEAR(letterAt, praise->time + praise->length + 1, 3 * kFrame);
    EXPECT_NEAR(positionAtFirstLetter.x, 0, 1e-3);
    EXPECT_NEAR(positionAtFirstLetter.y, 0, 1e-3);
    EXPECT_NEAR(scaleAtFirstLetter.x, 1, 1e-3);
    EXPECT_TRUE(othersOutAtFirstLetter);
    EXPECT_LT(dockYAtFirstLetter, 0);
    EXPECT_GT(word->time, letterAt);

    // Then the picture shrinks back and leaves before the next question.
    ASSERT_TRUE(WaitForQuestion());
    EXPECT_NEAR(right->transform()->localScale().x, 0.5f, 1e-3);
}

struct PraiseCase {
    const char* name;
    int clips;  // praise clips left
    float soundVolume;
    int praisesHeard;  // over two questions
};

class ExamPraiseTest : public ExamSceneTest, public ::testing::WithParamInterface<PraiseCase> {};

TEST_P(ExamPraiseTest, PraiseWithoutARepeatableClipOrWithTheSoundOffDoesNotHoldTheExam) {
    const PraiseCase& c = GetParam();
    engine::PlayerPrefs::SetFloat("Sound", c.soundVolume);
    Build(0);
    StepFrames(1);
    scene.player->answersRight.resize(static_cast<size_t>(c.clips));
    AnswerAll({0, 0});
    EXPECT_TRUE(WaitForQuestion()) << "the third question was not asked";
    EXPECT_EQ(static_cast<int>(PraisesPlayed().size()), c.praisesHeard);
}

INSTANTIATE_TEST_SUITE_P(Clips, ExamPraiseTest,
                         ::testing::Values(PraiseCase{"NoClip", 0, 1, 0},
                                           PraiseCase{"OneClip", 1, 1, 2},
                                           PraiseCase{"SoundOff", 5, 0, 0}),
                         [](const ::testing::TestParamInfo<PraiseCase>& p) {
                             return std::string(p.param.name);
                         });

struct LevelCase {
    const char* name;
    int chosen;
    int examined;
    bool refused;
};

class ExamLevelTest : public ExamSceneTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(ExamLevelTest, TheExamIsOfTheChosenLevelOrElseOfTheDefaultOne) {
    const LevelCase& c = GetParam();
    engine::LogCapture log;
    Build(c.chosen);
    StepFrames(1);
    EXPECT_EQ(LevelController::CurrentLevel, c.examined);
    std::set<std::string> level, list;
    for (const auto& info : *WordCardInfoList::GetListByIndex(c.examined))
        level.insert(info->resName());
    for (const auto& card : scene.start->list->wordCardList) {
        list.insert(card->cardInfo->resName());
        EXPECT_EQ(card->mode, WordCardMode::examCard);
    }
    EXPECT_EQ(list, level);
    // The log counts levels from 1, as the menu and the command line do.
    EXPECT_EQ(log.Contains(engine::LogLevel::Error,
                           "StartExam: no level " + std::to_string(c.chosen + 1) +
                               ", the exam of level " + std::to_string(c.examined + 1) +
                               " is given instead"),
              c.refused);
    EXPECT_TRUE(log.Contains("Starting exam."));
}

INSTANTIATE_TEST_SUITE_P(Levels, ExamLevelTest,
                         ::testing::Values(LevelCase{"Chosen", 3, 3, false},
                                           LevelCase{"NoneChosen", -1, 0, false},
                                           LevelCase{"OnePastTheLast", 16, 0, true},
                                           LevelCase{"FarPastTheLast", 1000, 0, true}),
                         [](const ::testing::TestParamInfo<LevelCase>& p) {
                             return std::string(p.param.name);
                         });

TEST_F(ExamSceneTest, ANewScreenSizeReplacesThePicturesAtOnce) {
    Build(0);
    ASSERT_TRUE(WaitForQuestion());
    // 320x360 pixels: the canvas is 960x1080 units, the exam's area 768 wide beside the home
    // button's column; each picture stands in the middle of its quarter of that area.
    engine::Screen::SetSize(kScreenWidth, kScreenHeight * 2, 96);
    StepFrames(2);
    auto* area = scene.player->examRootObj->rectTransform();
    EXPECT_NEAR(area->rect().width, 768, 1e-3);
    EXPECT_NEAR(area->rect().height, 1080, 1e-3);
    using P = ExamCardView::ExamCardPositions;
    const std::map<P, engine::Vector2> quarters{{P::TopLeft, {-192, 270}},
                                                {P::TopRight, {192, 270}},
                                                {P::BottomLeft, {-192, -270}},
                                                {P::BottomRight, {192, -270}}};
    ASSERT_EQ(scene.player->views.size(), 4u);
    for (const auto& view : scene.player->views) {
        const engine::Vector2 expected = quarters.at(view->examCardPosition);
        EXPECT_NEAR(view->transform()->localPosition().x, expected.x, 1e-3);
        EXPECT_NEAR(view->transform()->localPosition().y, expected.y, 1e-3);
    }
}

}  // namespace
}  // namespace grovekeep::testing
