// The screens a child waits on rest: once the letters lie still and nothing is left to
// animate, no system is busy and no routine wants every frame, so the window's loop would
// sleep (the endless decorations, the sparkles, rest 10 s after the last input on top).
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "game/autoplay/Autoplay.h"
#include "game/exam/ExamCardPlayer.h"
#include "game/spelling/DockLetterController.h"
#include "tests/scenario/CardSceneFixture.h"
#include "tests/scenario/ExamSceneFixture.h"
#include "tests/scenario/PlaySceneFixture.h"

namespace grovekeep::testing {
namespace {

using engine::Engine;

// Steps frames until the loop would sleep but for endless decorations; the seconds that
// took, or a negative number (after `maxSeconds`) with what kept it awake in `why`.
template <class Fixture>
float SecondsUntilRest(Fixture& test, float maxSeconds, std::string& why) {
    for (int frame = 0; frame < static_cast<int>(maxSeconds * 60); ++frame) {
        if (Engine::SecondsUntilWork(Engine::Endless::Ignore) > 0) return frame / 60.f;
        test.StepFrames(1);
    }
    why = Engine::WhyFramesCome();
    return -1;
}

// Then, with no input for the endless decorations' while, the loop sleeps outright.
template <class Fixture>
void ExpectFullRestAfterTheEndlessWhile(Fixture& test) {
    test.StepSeconds(static_cast<float>(Engine::kEndlessSeconds));
    EXPECT_GT(Engine::SecondsUntilWork(), 0) << Engine::WhyFramesCome();
}

struct CardCase {
    const char* name;
    int docked;  // letters docked before the wait
};

class CardRestTest : public CardSceneTest, public ::testing::WithParamInterface<CardCase> {
public:
    using CardSceneTest::StepFrames;
    using CardSceneTest::StepSeconds;
};

TEST_P(CardRestTest, TheCardRestsOnceItsLooseLettersLieStill) {
    Build({.resName = "puma"});
    for (int i = 0; i < GetParam().docked; ++i) {
        WaitForLettersAtRest();
        auto letters = LooseLetters();
        ASSERT_FALSE(letters.empty());
        DockLetter* slot = Autoplay::TargetSlotFor(*scene.dock, *letters.front());
        ASSERT_NE(slot, nullptr);
        DragLetterTo(letters.front(), slot);
    }
    ASSERT_EQ(LooseLetters().size(), 4u - static_cast<size_t>(GetParam().docked));
    std::string why;
    const float seconds = SecondsUntilRest(*this, 8, why);
    EXPECT_GE(seconds, 0) << "still awake: " << why;
    ExpectFullRestAfterTheEndlessWhile(*this);
}

INSTANTIATE_TEST_SUITE_P(Cards, CardRestTest,
                         ::testing::Values(CardCase{"Fresh", 0}, CardCase{"AfterThreeLetters", 3}),
                         [](const auto& p) { return std::string(p.param.name); });

class PageRestTest : public PlaySceneTest {
public:
    using PlaySceneTest::StepFrames;
    using PlaySceneTest::StepSeconds;
};

TEST_F(PageRestTest, ALevelsFirstPageRestsWithItsLettersLoose) {
    Build(0);
    std::string why;
    EXPECT_GE(SecondsUntilRest(*this, 8, why), 0) << "still awake: " << why;
    ExpectFullRestAfterTheEndlessWhile(*this);
}

class QuestionRestTest : public ExamSceneTest {
public:
    using ExamSceneTest::StepFrames;
    using ExamSceneTest::StepSeconds;
};

TEST_F(QuestionRestTest, TheExamRestsWhileItWaitsForATapAndWakesForIt) {
    Build(0);
    ASSERT_TRUE(WaitForQuestion());
    std::string why;
    EXPECT_GE(SecondsUntilRest(*this, 4, why), 0) << "still awake: " << why;
    ExpectFullRestAfterTheEndlessWhile(*this);
    // The tap it waited for still ends the question, and the next one is asked.
    const int before = scene.player->questionCount();
    Answer(0);
    ASSERT_TRUE(WaitForQuestion());
    EXPECT_EQ(scene.player->questionCount(), before + 1);
}

}  // namespace
}  // namespace grovekeep::testing
