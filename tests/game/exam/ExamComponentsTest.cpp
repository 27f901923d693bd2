// The exam's small parts: the star display, the background's proportions, and a picture's
// linear move between position shifts.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/exam/ExamBackgroundLoader.h"
#include "game/exam/ExamCardView.h"
#include "game/exam/ExamSetStarCount.h"
#include "tests/support/EngineTest.h"

namespace grovekeep {
namespace {

using ExamComponentsTest = engine::testing::EngineTest;

TEST_F(ExamComponentsTest, TheStarDisplayWinsTheFirstStarsOfTheCount) {
    auto yellow = engine::Sprite::Create(engine::Texture::white(), {0, 0, 1, 1}, {0.5f, 0.5f});
    auto blue = engine::Sprite::Create(engine::Texture::white(), {0, 0, 1, 1}, {0.5f, 0.5f});
    for (int count = 0; count <= 3; ++count) {
        auto* go = engine::GameObject::Create("Stars");
        go->SetActive(false);
        auto* display = go->AddComponent<ExamSetStarCount>();
        display->starYellow = yellow;
        display->starBlue = blue;
        for (auto& star : display->stars)
            star = engine::GameObject::Create<engine::RectTransform>("Star", go->transform())
                       ->AddComponent<engine::Image>();
        display->starCount = count;
        go->SetActive(true);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(display->stars[static_cast<size_t>(i)]->sprite(), i < count ? yellow : blue)
                << count << " stars, star " << i + 1;
    }
}

TEST_F(ExamComponentsTest, TheBackgroundWidensOnlyBeyondItsWidestAspect) {
    struct Case {
        float screen, widest, picture, expected;
    };
    for (const Case c : {Case{16.0f / 9, 2, 4.0f / 3, 4.0f / 3},  // within: the picture's own
                         Case{2.4f, 2, 4.0f / 3, 2.4f * (4.0f / 3) / 2},  // wider: stretched
                         Case{2.4f, 0, 1.5f, 2.4f * 1.5f / 2},  // none given: the card view's
                         Case{2.4f, 2.5f, 1.5f, 1.5f}}) {
        EXPECT_NEAR(ExamBackgroundLoader::AspectRatioFor(c.screen, c.widest, c.picture), c.expected,
                    1e-5)
            << c.screen << " " << c.widest;
    }
}

TEST_F(ExamComponentsTest, APictureMovesLinearlyInItsShiftAndANewMoveReplacesTheOld) {
    auto* canvasGo = engine::GameObject::Create<engine::RectTransform>("Canvas");
    canvasGo->AddComponent<engine::Canvas>();
    auto* go = engine::GameObject::Create<engine::RectTransform>("View", canvasGo->transform());
    auto* view = go->AddComponent<ExamCardView>();
    view->examCardPosition = ExamCardView::ExamCardPositions::BottomLeft;
    view->posShift = 3;
    StepFrames(1);
    const engine::Vector2 canvas = canvasGo->rectTransform()->rect().size();
    ASSERT_GT(canvas.x, 0);
    EXPECT_FLOAT_EQ(view->realPosShift, 3);
    EXPECT_NEAR(go->transform()->localPosition().x, -0.25f * canvas.x * 3, 1e-3);

    // From 3 to 1 over 0.5 s, linear in time. The move sets the shift after each frame's
    // updates and the view stands there from the next frame on: after 15 frames it stands
    // where the move was 14 frames in.
    view->SetPosShift(1, 0.5f);
    StepFrames(15);
    EXPECT_NEAR(view->realPosShift, 3 - 2 * (14.0f / 30), 1e-3);
    EXPECT_NEAR(go->transform()->localPosition().y, -0.25f * canvas.y * view->realPosShift, 1e-3);
    view->SetPosShift(0, 0.25f);  // from where it stands, to the middle
    StepFrames(40);
    EXPECT_FLOAT_EQ(view->realPosShift, 0);
    EXPECT_NEAR(go->transform()->localPosition().x, 0, 1e-4);
    EXPECT_EQ(view->routineCount(), 0u);

    EXPECT_EQ(ExamCardView::UnitPosition(static_cast<ExamCardView::ExamCardPositions>(7)),
              engine::Vector2(0, 0));
}

}  // namespace
}  // namespace grovekeep
