// Turning pages by hand: a released page completes its turn or falls back by the finger's
// speed and the page's position, and the cube shows both pages while it turns.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/InputSimulator.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "game/content/WordCardInfoList.h"
#include "game/content/WordCardList.h"
#include "game/study/MyMultiTransition.h"
#include "game/study/MyPageController.h"
#include "game/study/MyTransitionController.h"
#include "tests/scenario/PlaySceneFixture.h"

namespace grovekeep::testing {
namespace {

class PageTurn : public PlaySceneTest {
protected:
    // Level 1 with three opened cards: the first page is finished and may be left.
    void BuildOpened() {
        WordCardInfoList::SetOpenCardCount(0, 3);
        Build(0);
        WaitForRest();
    }
    std::vector<std::uint8_t> Screen() {
        std::vector<std::uint8_t> rgba;
        int w = 0, h = 0;
        engine::Graphics::ReadPixels(nullptr, rgba, w, h);
        return rgba;
    }
    // Mean difference (0..255) of two screens over the columns [x0, x1) of the width.
    static float Difference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b,
                            float x0, float x1) {
        double sum = 0;
        int n = 0;
        for (int y = 0; y < kScreenHeight; y += 4)
            for (int x = static_cast<int>(x0 * kScreenWidth);
                 x < static_cast<int>(x1 * kScreenWidth); x += 4, ++n)
                for (int ch = 0; ch < 3; ++ch) {
                    const size_t i = (static_cast<size_t>(y) * kScreenWidth + x) * 4 + ch;
                    sum += std::abs(static_cast<int>(a[i]) - static_cast<int>(b[i]));
                }
        return n ? static_cast<float>(sum / (n * 3)) : 0.f;
    }
};

struct ReleaseCase {
    const char* name;
    float fraction;  // of the screen width, the finger moving left
    float seconds;   // of the movement
    float hold;      // the finger at rest before letting go
    bool turns;
};

class PageTurnRelease : public PageTurn, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(PageTurnRelease, AReleasedPageTurnsByItsSpeedOrElseByHowFarItWent) {
    const ReleaseCase& c = GetParam();
    BuildOpened();
    DragAndHold(c.fraction, c.seconds);
    EXPECT_LE(Progress(), 0.99f);
    if (c.hold > 0) StepSeconds(c.hold);
    Release();
    WaitForRest();
    EXPECT_EQ(cards().currentIndex(), c.turns ? 1 : 0);
    EXPECT_FLOAT_EQ(Progress(), c.turns ? 1.f : 0.f);
}

INSTANTIATE_TEST_SUITE_P(
    Releases, PageTurnRelease,
    ::testing::Values(ReleaseCase{"QuickShortFlick", 0.25f, 0.1f, 0, true},
                      ReleaseCase{"SlowShortDrag", 0.25f, 1.0f, 0.3f, false},
                      // still moving at 0.75 a second
                      ReleaseCase{"StillMovingFast", 0.15f, 0.2f, 0, true},
                      // moving at 0.3 a second: by position
                      ReleaseCase{"MovingSlowlyShort", 0.15f, 0.5f, 0, false},
                      ReleaseCase{"StoppedShortOfHalfWay", 0.44f, 0.8f, 0.3f, false},
                      ReleaseCase{"StoppedPastHalfWay", 0.58f, 0.8f, 0.3f, true},
                      // beyond one page: 0.99 at most, then completes
                      ReleaseCase{"BeyondOnePage", 1.6f, 0.5f, 0.3f, true}),
    [](const ::testing::TestParamInfo<ReleaseCase>& p) { return std::string(p.param.name); });

TEST_F(PageTurn, ASecondFingerChangesNothingAndACaughtPageGoesOnFromWhereItWas) {
    BuildOpened();
    DragAndHold(0.3f, 0.3f);
    const float held = Progress();
    const int other = finger + 1;
    engine::InputSimulator::Press(other, {100, 100});
    engine::InputSimulator::Move(other, {400, 100}, 0.1f);
    engine::InputSimulator::Move(other, {500, 100}, 0.1f);
    engine::InputSimulator::Release(other, 0.05f);
    RunInput();
    EXPECT_FLOAT_EQ(Progress(), held);
    Release();
    // Caught again while it falls back: the turn continues from its progress.
    StepFrames(3);
    const float falling = Progress();
    ASSERT_GT(falling, 0.05f);
    DragAndHold(0.02f, 0.1f);
    EXPECT_NEAR(Progress(), falling, 0.08f);
    Release();
    WaitForRest();
}

TEST_F(PageTurn, TheCubeShowsBothPagesWhileItTurns) {
    BuildOpened();
    StepFrames(2);
    const auto current = Screen();
    TapPageButton(true);
    StepSeconds(0.5f);
    const auto next = Screen();
    TapPageButton(false);
    StepFrames(1);  // a picture drawn anew takes the nearest texel for a frame, then is smooth
    ASSERT_LT(Difference(Screen(), current, 0, 1), 2) << "back on the first page";
    ASSERT_GT(Difference(current, next, 0, 1), 10) << "two different pictures";

    // Screenshots for a look: GROVEKEEP_SHOTS=<folder> keeps them.
    const char* keep = std::getenv("GROVEKEEP_SHOTS");
    const std::filesystem::path folder = keep ? std::filesystem::path(keep) : tempDir();
    std::filesystem::create_directories(folder);
    auto* render = engine::Engine::GetSystem<engine::RenderSystem>().get();
    for (float share : {0.25f, 0.5f, 0.75f}) {
        SCOPED_TRACE(share);
        DragAndHold(share, 0.6f);
        StepFrames(1);
        const auto turning = Screen();
        const auto file =
            folder / ("cube_" + std::to_string(static_cast<int>(share * 100)) + ".png");
        render->RequestScreenshot(file, engine::Time::frameCount() + 1, false);
        StepFrames(1);
        EXPECT_TRUE(std::filesystem::exists(file));
        // The current page leaves to the left, the next comes in from the right. Half way,
        // the incoming face is still squeezed to half its width, so how much its right part
        // looks like the page at rest depends on the pictures: only the leaving side is judged.
        if (share <= 0.5f) {
            EXPECT_LT(Difference(turning, current, 0.05f, 0.35f),
                      Difference(turning, next, 0.05f, 0.35f));
        }
        if (share > 0.5f) {
            EXPECT_LT(Difference(turning, next, 0.6f, 0.9f),
                      Difference(turning, current, 0.6f, 0.9f));
        }
        EXPECT_GT(Difference(turning, current, 0, 1), 5) << "not the resting page";
        Release();
        WaitForRest();
        if (cards().currentIndex() != 0) TapPageButton(false);
    }
}

}  // namespace
}  // namespace grovekeep::testing
