// The page buttons on every aspect: never bigger against the screen's short side than on a
// 16:9 screen, at mid-height on a landscape screen, and on a tall one low, over the ground,
// above the letters' slots and clear of the picture's middle.

#include <algorithm>
#include <string>

#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/spelling/DockLetter.h"
#include "game/spelling/DockLetterController.h"
#include "game/spelling/WordCardPlayer.h"
#include "game/study/MyPage.h"
#include "game/study/MyPageController.h"
#include "game/study/MySnowButton.h"
#include "tests/scenario/PlaySceneFixture.h"

namespace grovekeep::testing {
namespace {

// `portrait` is set by hand rather than worked out from the size. It picks which placement checks
// run, so a new row must set it to match its width and height.
struct ScreenCase {
    const char* name;
    int width, height;
    bool portrait;
};

class PageButtonPlacementTest : public PlaySceneTest,
                                public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(PageButtonPlacementTest, KeepTheirSizeAndLeaveThePicturesMiddle) {
    const ScreenCase& c = GetParam();
    // The size replaces the fixture's own 640 by 360 before the scene is built, so the buttons are
    // laid out for this aspect from the start.
    engine::Screen::SetSize(c.width, c.height, 160);
    Build(0);
    StepSeconds(1);
    const float w = static_cast<float>(c.width), h = static_cast<float>(c.height);
    const float shortSide = std::min(w, h);
    for (MySnowButton* button :
         {scene.controller->m_NextButton.get(), scene.controller->m_PrevButton.get()}) {
        ASSERT_NE(button, nullptr);
        SCOPED_TRACE(button->gameObject()->name());
        const auto corners = button->rectTransform()->GetWorldCorners();
        // Corner 0 is the bottom left and corner 2 the top right, with y growing upwards, so their
        // difference is the height.
        const float side = corners[2].y - corners[0].y;
        const float centreY = (corners[0].y + corners[2].y) / 2;
        // On 1024x768 the short side is 768, so the limit is 170 / 1080 * 768 + 1, about 121.9
        // pixels, and the floor below it is about 96.7.
        EXPECT_LE(side, 170.0f / 1080.0f * shortSide + 1) << "as on 16:9, against the short side";
        EXPECT_GE(side, 0.8f * 170.0f / 1080.0f * shortSide);
        EXPECT_GE(corners[0].x, -0.5f);
        EXPECT_LE(corners[2].x, w + 0.5f);
        if (c.portrait) {
            EXPECT_LT(corners[2].y, 0.4f * h) << "below the picture's middle";
            // Above the slots of the word being played.
            ASSERT_FALSE(Current()->wcPlayer->dock->dockLetters.empty());
            // The check above stops this loop from passing merely because the dock has no slots.
            // The button's lower edge must clear the upper edge of each slot.
            for (const auto& slot : Current()->wcPlayer->dock->dockLetters) {
                ASSERT_TRUE(slot);
                EXPECT_GT(corners[0].y, slot->rectTransform()->GetWorldCorners()[2].y);
            }
        } else {
            EXPECT_NEAR(centreY, h / 2, 1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Aspects, PageButtonPlacementTest,
                         ::testing::Values(ScreenCase{"Tall9x21", 540, 1260, true},
                                           ScreenCase{"Portrait", 720, 1280, true},
                                           ScreenCase{"FourThirds", 1024, 768, false},
                                           ScreenCase{"SixteenNinths", 1920, 1080, false},
                                           ScreenCase{"Wide21x9", 2520, 1080, false}),
                         [](const ::testing::TestParamInfo<ScreenCase>& p) {
                             // The name becomes part of the test's name, so it must be unique and
                             // hold only letters, digits or underscores.
                             return p.param.name;
                         });

}  // namespace
}  // namespace grovekeep::testing
