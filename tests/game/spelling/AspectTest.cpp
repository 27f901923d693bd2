// How the layout follows the screen: poses at 4:3 and 2.1:1, interpolated in between, and
// the grid spacing widening from 4:3 to 1.6.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/spelling/AdjustGridByAspect.h"
#include "game/spelling/AspectScaleMove.h"
#include "game/spelling/AspectScaler.h"
#include "game/spelling/OnRectResizeEvent.h"
#include "tests/support/EngineTest.h"

namespace grovekeep {
namespace {

using engine::GameObject;
using engine::RectTransform;

// Each test hangs its object under one canvas that also carries the resize event component, so a
// change of screen size can reach the layout without the test calling it directly.
class AspectTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* canvasGo = GameObject::Create<RectTransform>("Canvas");
        canvasGo->AddComponent<engine::Canvas>();
        canvasGo->AddComponent<OnRectResizeEvent>();
        canvas = canvasGo->transform();
    }
    // Call this before reading a layout value: the forced canvas update applies the new size, and
    // the extra frame gives components that react during an update their turn.
    void Screen(int w, int h) {
        engine::Screen::SetSize(w, h, 96);
        engine::Canvas::ForceUpdateCanvases();
        StepFrames(1);
    }
    engine::Transform* canvas = nullptr;
};

TEST_F(AspectTest, AnAspectScalerInterpolatesBetweenTheTwoReferenceScreens) {
    auto* go = GameObject::Create<RectTransform>("Logo", canvas);
    auto* scaler = go->AddComponent<AspectScaler>();
    scaler->posScale_iPad = {0, 100, 1.0f};
    scaler->posScale_S8 = {50, 200, 0.5f};
    struct Case {
        int w, h;
        float t;
    };
    // The weight t is the aspect's place between 4/3 and 2.1, held within 0 and 1. For 1920x1080
    // it is (1.778 - 1.333) / (2.1 - 1.333) = 0.58, giving scale 0.71 and position (29, 158). The
    // square screen lies below the range and 2560x1080 above it, so both keep the nearest pose.
    for (const Case& c : {Case{1024, 768, 0}, Case{800, 800, 0}, Case{1920, 1080, 0.58f},
                          Case{2100, 1000, 1}, Case{2560, 1080, 1}}) {
        SCOPED_TRACE(c.w);
        Screen(c.w, c.h);
        EXPECT_NEAR(scaler->CurrentScale(), 1.0f - 0.5f * c.t, 0.005f);
        EXPECT_NEAR(scaler->CurrentPos().x, 50 * c.t, 0.5f);
        EXPECT_NEAR(scaler->CurrentPos().y, 100 + 100 * c.t, 0.5f);
    }
    // New inputs are taken after the frame they were set in.
    scaler->SetPosScale({0, 0, 2}, {0, 0, 2}, 1);
    StepFrames(1);
    // Both poses carry scale 2, so the result does not depend on the aspect the last case left
    // behind.
    EXPECT_FLOAT_EQ(scaler->CurrentScale(), 2);
}

TEST_F(AspectTest, TweenScaleKJumpsForAVeryShortTimeAndAnimatesOtherwise) {
    Screen(1024, 768);
    auto* go = GameObject::Create<RectTransform>("Card", canvas);
    auto* move = go->AddComponent<AspectScaleMove>();
    StepFrames(1);
    move->TweenScaleK(2, 0.005f);
    // No frame runs between the call and this check, so the jump has to happen inside the call
    // itself.
    EXPECT_FLOAT_EQ(move->CurrentScale(), 2);
    move->TweenScaleK(1, 0.5f);
    StepSeconds(0.25f);
    // Halfway through the half second the factor is halfway from 2 to 1.
    EXPECT_NEAR(move->scaleK, 1.5f, 0.05f);
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(move->CurrentScale(), 1);
}

TEST_F(AspectTest, TheGridSpacingWidensFromFourThirdsToOnePointSix) {
    auto* go = GameObject::Create<RectTransform>("Grid", canvas);
    auto* grid = go->AddComponent<engine::GridLayoutGroup>();
    grid->SetSpacing({0, 7});
    auto* adjust = go->AddComponent<AdjustGridByAspect>();
    struct Case {
        int w, h;
        float spacing;
    };
    // Spacing runs from 15 at 4/3 to 50 at 1.6 and is clamped outside. At 1.5 the weight is 0.1667
    // / 0.2667 = 0.625, so 15 + 35 * 0.625 = 36.875. The portrait screen, at 0.75, stays at 15.
    for (const Case& c : {Case{1024, 768, 15}, Case{768, 1024, 15}, Case{1500, 1000, 36.9f},
                          Case{1600, 1000, 50}, Case{2560, 1080, 50}}) {
        SCOPED_TRACE(c.w);
        Screen(c.w, c.h);
        EXPECT_NEAR(grid->spacing().x, c.spacing, 0.05f);
        // Only the horizontal spacing follows the aspect; the vertical one set beforehand must
        // survive.
        EXPECT_EQ(grid->spacing().y, 7);
    }
    // The screen is still 2560x1080 here, so the function has to work from its argument alone.
    EXPECT_NEAR(adjust->SpacingFor(1.5f), 36.9f, 0.05f);
}

}  // namespace
}  // namespace grovekeep
