/*
 * Checks the MyUtils helpers for image aspects, timing and shuffling. Results depend on state held
 * for the whole process, so each test sets that state first: the resource root before the first
 * aspect lookup, the manual clock before a time is measured, and the random seed before a shuffle.
 * Time moves only when a test advances the clock, which makes the expected times exact.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <set>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/content/MyUtils.h"
#include "tests/game/content/GameCoreTest.h"

namespace grovekeep {
namespace {

class MyUtilsTest : public testing::GameCoreTest {};

TEST_F(MyUtilsTest, ImageAspectsComeFromTheTableReadOnce) {
    engine::LogCapture log;
    EXPECT_EQ(MyUtils::ImageAspects::Get("Images/square"), 1.5f);
    EXPECT_EQ(MyUtils::ImageAspects::Get("Images/wide"), 2.0f);
    EXPECT_EQ(log.Count("* Loaded imageAspectTable. Count:2"), 1);
    EXPECT_EQ(MyUtils::ImageAspects::Get("Images/none"), 1.0f);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "ERROR: Can't find aspect for: Images/none"));
    // Still one load after three lookups, so a path missing from the table does not cause another
    // read.
    EXPECT_EQ(log.Count("Loaded imageAspectTable"), 1);
}

TEST_F(MyUtilsTest, MissingAspectTableMakesEveryAspectOne) {
    // The root must change before the first Get, since that call is the one that loads the table.
    engine::Resources::SetRoot(FixtureRoot() / "no-tables");
    engine::LogCapture log;
    EXPECT_EQ(MyUtils::ImageAspects::Get("Images/square"), 1.0f);
    EXPECT_EQ(MyUtils::ImageAspects::Get("Images/wide"), 1.0f);
    EXPECT_EQ(log.Count("* ERROR: Can't load imageAspectTable: jpg_aspects"), 1);
    // Never loaded again in this process, even once the table would be there.
    engine::Resources::SetRoot(FixtureRoot());
    EXPECT_EQ(MyUtils::ImageAspects::Get("Images/square"), 1.0f);
}

TEST_F(MyUtilsTest, MillisecondsRoundHalvesToEven) {
    struct Case {
        double seconds;
        int ms;
    };
    // Exact halves go to the even neighbour: 2.5 ms gives 2 and 3.5 gives 4, while 0.5 gives 0 and
    // 1.5 gives 2. Anything past the half rounds up as usual, so 2.6 gives 3.
    for (const Case& c : {Case{0.0025, 2}, Case{0.0035, 4}, Case{0.0005, 0}, Case{0.0015, 2},
                          Case{0.0026, 3}, Case{1.25, 1250}, Case{0.0, 0}}) {
        EXPECT_EQ(MyUtils::RoundToMs(c.seconds), c.ms) << c.seconds;
    }
    // Moves the start away from zero, so MS passes only if it subtracts the start: 1.25 - 1.0 is
    // 250 ms.
    currentClock().Advance(1.0);
    const float start = engine::Time::realtimeSinceStartup();
    currentClock().Advance(0.25);
    EXPECT_EQ(MyUtils::MS(start), 250);
}

TEST_F(MyUtilsTest, TimeoutIsReachedOnlyAfterItPassedAndThenRestarts) {
    // Not const, because IsTimeoutReached takes it by reference and sets it to the current time
    // when the timeout is reached. At 0.05 and 0.09 it stays 0; at 0.11 it becomes 0.11, so the
    // check at 0.16 sees only 0.05 elapsed.
    float start = engine::Time::realtimeSinceStartup();
    currentClock().Advance(0.05);
    EXPECT_FALSE(MyUtils::IsTimeoutReached(start, 0.1f));
    currentClock().Advance(0.04);
    EXPECT_FALSE(MyUtils::IsTimeoutReached(start, 0.1f));
    EXPECT_EQ(start, 0.0f);
    currentClock().Advance(0.02);
    EXPECT_TRUE(MyUtils::IsTimeoutReached(start, 0.1f));
    EXPECT_FLOAT_EQ(start, 0.11f);
    currentClock().Advance(0.05);
    EXPECT_FALSE(MyUtils::IsTimeoutReached(start, 0.1f));
}

TEST_F(MyUtilsTest, ShuffleIsAPermutationAndLeavesShortListsAlone) {
    std::vector<int> empty;
    MyUtils::Shuffle(empty);
    EXPECT_TRUE(empty.empty());
    std::vector<int> one{42};
    MyUtils::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{42});

    std::vector<int> list(10);
    std::iota(list.begin(), list.end(), 0);
    // A fair shuffle may return the original order, so the inequality below relies on this fixed
    // seed to give the same result on every run.
    engine::Random::InitState(3);
    auto shuffled = list;
    MyUtils::Shuffle(shuffled);
    EXPECT_NE(shuffled, list);
    auto sorted = shuffled;
    std::sort(sorted.begin(), sorted.end());
    // Equal once sorted, so the shuffle has neither lost nor repeated an element.
    EXPECT_EQ(sorted, list);

    // The same seed gives the same order.
    engine::Random::InitState(3);
    auto again = list;
    MyUtils::Shuffle(again);
    EXPECT_EQ(again, shuffled);
}

TEST_F(MyUtilsTest, ShuffleReachesEveryOrderOfThree) {
    engine::Random::InitState(11);
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 300; ++i) {
        std::vector<int> list{0, 1, 2};
        MyUtils::Shuffle(list);
        orders.insert(list);
    }
    // Three elements have 3! = 6 orders, about 50 hits each in 300 fair tries. A shuffle that
    // forced every element to move would reach only two of them.
    EXPECT_EQ(orders.size(), 6u);
}

}  // namespace
}  // namespace grovekeep
