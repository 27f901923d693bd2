// The exam's automated child: it answers every question through real taps, errs as often as
// its chance says, and over a few seeds ends with three, two and one star.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Random.h"
#include "game/autoplay/ExamAutoplay.h"
#include "game/exam/ExamCardPlayer.h"
#include "tests/scenario/ExamSceneFixture.h"

namespace grovekeep::testing {
namespace {

class ExamAutoplayTest : public ExamSceneTest {
protected:
    // Runs a whole exam answered by the child (with its own drawn chance when none is
    // given); its stars.
    int RunExam(float wrongChance = -1) {
        Build(0, {.autoplay = true});
        if (wrongChance >= 0) scene.autoplay->wrongChance = wrongChance;
        EXPECT_TRUE(WaitForFinish(120));
        return scene.player->starCount;
    }
};

struct ChanceCase {
    const char* name;
    float wrongChance;
    int stars;
};

class ExamAutoplayChanceTest : public ExamAutoplayTest,
                               public ::testing::WithParamInterface<ChanceCase> {};

TEST_P(ExamAutoplayChanceTest, ItErrsAsOftenAsItsChanceSays) {
    const ChanceCase& c = GetParam();
    EXPECT_EQ(RunExam(c.wrongChance), c.stars);
    EXPECT_EQ(scene.autoplay->rightTaps(), 7);
    if (c.wrongChance == 0) {
        EXPECT_EQ(scene.autoplay->wrongTaps(), 0);
    } else {
        EXPECT_GE(scene.autoplay->wrongTaps(), 7);
    }
}

INSTANTIATE_TEST_SUITE_P(Chances, ExamAutoplayChanceTest,
                         ::testing::Values(ChanceCase{"NeverWrong", 0, 3},
                                           ChanceCase{"AlwaysWrongFirst", 1, 1}),
                         [](const ::testing::TestParamInfo<ChanceCase>& p) {
                             return std::string(p.param.name);
                         });

TEST_F(ExamAutoplayTest, SomeSeedsEndWithThreeSomeWithTwoSomeWithOneStar) {
    std::set<int> stars;
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        engine::Random::InitState(seed);
        stars.insert(RunExam());
        TearDown();
        SetUp();
    }
    EXPECT_EQ(stars, (std::set<int>{1, 2, 3}));
}

}  // namespace
}  // namespace grovekeep::testing
