// The exam through real taps: stars from the questions with a wrong tap, what is stored,
// frosting of wrong pictures, the right picture's way to the middle and the spelling.

#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "game/content/WordCardInfoList.h"
#include "game/exam/ExamCardPlayer.h"
#include "tests/scenario/ExamSceneFixture.h"

namespace grovekeep::testing {
namespace {

TEST_F(ExamSceneTest, SevenRightTapsGiveThreeStars) {
    Build(0);
    AnswerAll({0, 0, 0, 0, 0, 0, 0});
    ASSERT_TRUE(WaitForFinish());
    EXPECT_EQ(scene.player->starCount, 3);
    EXPECT_EQ(WordCardInfoList::GetStarCount(0), 3);
}

}  // namespace
}  // namespace grovekeep::testing
