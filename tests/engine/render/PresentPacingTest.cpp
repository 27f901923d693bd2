// Whether presents wait for the display is read from how long they take, not from the
// renderer's flag; the loop holds frames a refresh apart unless most recent presents waited.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/PresentPacing.h"

namespace engine {
namespace {

struct PacingCase {
    const char* name;
    std::vector<double> presents;  // seconds each present took
    double hz;
    double interval;  // expected least seconds between frame starts
};

class PresentPacingTest : public ::testing::TestWithParam<PacingCase> {};

TEST_P(PresentPacingTest, HoldsFramesToTheDisplayUnlessPresentsWait) {
    PresentPacing pacing;
    for (double seconds : GetParam().presents) pacing.Record(seconds, GetParam().hz);
    EXPECT_NEAR(pacing.MinFrameInterval(GetParam().hz), GetParam().interval, 1e-9);
    EXPECT_EQ(pacing.presentsWait(), GetParam().interval == 0);
}

const std::vector<double> kQuick(20, 0.0002);    // a software renderer's flip: no wait
const std::vector<double> kWaiting(20, 0.0120);  // presents that wait for the refresh

std::vector<double> Then(std::vector<double> a, const std::vector<double>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

INSTANTIATE_TEST_SUITE_P(
    Presents, PresentPacingTest,
    ::testing::Values(
        PacingCase{"NoneYet", {}, 60, 1.0 / 60},
        PacingCase{"QuickPresentsAt60Hz", kQuick, 60, 1.0 / 60},
        PacingCase{"QuickPresentsAt144Hz", kQuick, 144, 1.0 / 144},
        PacingCase{"QuickPresentsOnAnUnknownDisplay", kQuick, 0, 1.0 / 60},
        PacingCase{"WaitingPresents", kWaiting, 60, 0},
        // The quarter-interval line: 4.2 ms at 60 Hz.
        PacingCase{"PresentsJustUnderAQuarter", std::vector<double>(20, 0.004), 60, 1.0 / 60},
        PacingCase{"PresentsJustOverAQuarter", std::vector<double>(20, 0.0043), 60, 0},
        // Only the recent presents count: the display changed its ways.
        PacingCase{"WaitingThenQuick", Then(kWaiting, kQuick), 60, 1.0 / 60},
        PacingCase{"QuickThenWaiting", Then(kQuick, kWaiting), 60, 0}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace engine
