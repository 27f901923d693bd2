// A window resize settles in the frame it happens: the canvas takes the new size before the
// resolution alert speaks, so the dock rescales and the picture refits in that same frame.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/MainThread.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/spelling/DockLetter.h"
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
        // The dock leaves room for its longest row plus the spell button across the canvas,
        // but its cells never get smaller against the short side than on a 16:9 screen (a
        // narrow canvas wraps the word instead).
        const float row =
            std::min(1.0f, canvasSize.x / (162.0f * (scene.dock->maxLettersInDock + 1)));
        const float floor = std::min(1.0f, std::min(canvasSize.x, canvasSize.y) / 1080.0f);
        EXPECT_NEAR(scene.dock->transform()->localScale().x, std::max(row, floor), 1e-4f)
            << c.width;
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

// On every aspect from 9:21 to 21:9 the slots of a long word are at least as big against the
// screen's short side as on a 16:9 screen, and all of them are on the screen: a tall screen
// puts the word on two rows.
struct DockCase {
    const char* name;
    int width, height;
    int rows;
};
class DockSizeTest : public CardSceneTest, public ::testing::WithParamInterface<DockCase> {
protected:
    DockSizeTest() {
        screenWidth = GetParam().width;
        screenHeight = GetParam().height;
    }
};

TEST_P(DockSizeTest, SlotsKeepTheirSizeAgainstTheShortSideAndStayOnTheScreen) {
    const DockCase& c = GetParam();
    Build({.resName = "dragonfly"});  // one of the longest words: 8 letters
    StepSeconds(2);                   // the dock is built and sized
    ASSERT_EQ(scene.dock->dockLetters.size(), 8u);
    const float shortSide = static_cast<float>(std::min(c.width, c.height));
    const float least = 150.0f / 1080.0f * shortSide - 0.5f;  // pixels, as on 16:9
    for (const auto& slot : scene.dock->dockLetters) {
        ASSERT_TRUE(slot);
        const auto corners = slot->rectTransform()->GetWorldCorners();
        EXPECT_GE(corners[2].y - corners[0].y, least) << slot->gameObject()->name();
        EXPECT_GE(corners[0].x, -0.5f);
        EXPECT_LE(corners[2].x, static_cast<float>(c.width) + 0.5f);
        EXPECT_GE(corners[0].y, -0.5f);
    }
    EXPECT_EQ(scene.dock->rows(), c.rows);
}

INSTANTIATE_TEST_SUITE_P(
    Aspects, DockSizeTest,
    ::testing::Values(DockCase{"Tall9x21", 540, 1260, 2}, DockCase{"Portrait", 720, 1280, 2},
                      DockCase{"Square", 600, 600, 2}, DockCase{"FourThirds", 1024, 768, 2},
                      DockCase{"SixteenNinths", 1280, 720, 1}, DockCase{"Wide21x9", 2520, 1080, 1}),
    [](const ::testing::TestParamInfo<DockCase>& p) { return p.param.name; });

}  // namespace
}  // namespace grovekeep::testing
