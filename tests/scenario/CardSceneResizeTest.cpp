// A window resize settles in the frame it happens: the canvas takes the new size before the
// resolution alert speaks, so the dock rescales and the picture refits in that same frame.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/MainThread.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/spelling/DockLetterController.h"
#include "game/spelling/MyAspectRatioFitter.h"
#include "game/spelling/WordCardView.h"
#include "tests/scenario/CardSceneFixture.h"

namespace grovekeep::testing {
namespace {

TEST_F(CardSceneTest, AResizeDuringPlayRescalesCanvasDockAndPictureInItsFrame) {
    Build({.resName = "badger"});
    WaitForLettersAtRest();
    engine::Canvas* canvas = scene.dock->GetComponentInParent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    auto* picture = scene.view->rectTransform();
    auto* fitter = scene.view->GetComponent<MyAspectRatioFitter>();
    ASSERT_NE(fitter, nullptr);
    const float dockScaleBefore = scene.dock->transform()->localScale().x;

    struct Case {
        int width, height;
    };
    // Narrower than the reference (the dock must shrink), square, and wide again.
    for (Case c : {Case{360, 360}, Case{480, 480}, Case{kScreenWidth, kScreenHeight}}) {
        // The window's size arrives at the start of a frame, as the platform's event does.
        engine::MainThread::Post([c] { engine::Screen::SetSize(c.width, c.height, 160); });
        StepFrames(1);
        const float scale = canvas->scaleFactor();
        EXPECT_FLOAT_EQ(scale, c.height / 1080.0f) << c.width;  // the height decides
        const engine::Vector2 canvasSize = canvas->rectTransform()->rect().size();
        EXPECT_NEAR(canvasSize.x, c.width / scale, 0.01f) << c.width;
        EXPECT_NEAR(canvasSize.y, 1080, 0.01f) << c.width;
        // The dock leaves room for its longest row plus the spell button across the canvas.
        const float expectDock =
            std::min(1.0f, canvasSize.x / (162.0f * (scene.dock->maxLettersInDock + 1)));
        EXPECT_NEAR(scene.dock->transform()->localScale().x, expectDock, 1e-4f) << c.width;
        // The picture envelops the canvas at its own aspect.
        const engine::Vector2 pictureSize = picture->rect().size();
        EXPECT_GE(pictureSize.x + 0.01f, canvasSize.x) << c.width;
        EXPECT_GE(pictureSize.y + 0.01f, canvasSize.y) << c.width;
        EXPECT_NEAR(pictureSize.x / pictureSize.y, fitter->aspectRatio(), 1e-3f) << c.width;
        EXPECT_TRUE(std::abs(pictureSize.x - canvasSize.x) < 0.01f ||
                    std::abs(pictureSize.y - canvasSize.y) < 0.01f)
            << c.width << ": one side fits exactly";
    }
    EXPECT_FLOAT_EQ(scene.dock->transform()->localScale().x, dockScaleBefore);
}

}  // namespace
}  // namespace grovekeep::testing
