// Every dialog and the toast stay whole on the screen at every aspect from 9:21 to 21:9:
// built on the play scene's main canvas (whose height decides its units), opened, grown in,
// and measured with their close buttons.

#include <fmt/format.h>

#include <string>
#include <utility>
#include <vector>

#include "app/templates/DialogTemplates.h"
#include "app/templates/PopupTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThread.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScaleToFitParent.h"
#include "game/scenes/MainCanvas.h"
#include "game/scenes/MyPopup.h"
#include "game/scenes/MyPopupOpener.h"
#include "game/scenes/NativeShowToast.h"
#include "tests/scenario/PlaySceneFixture.h"

namespace grovekeep::testing {
namespace {

// One window size to run the dialogs at. The name becomes the suffix of the generated test's name,
// so it must be unique in the list and hold only letters, digits and underscores.
struct ScreenCase {
    const char* name;
    int width, height;
};

// Runs once per ScreenCase. OffScreen is public and static so that DialogRefitTest, which does not
// derive from this class, can measure with it too.
class DialogFitTest : public PlaySceneTest, public ::testing::WithParamInterface<ScreenCase> {
public:
    // Where `rt` lies out of the screen, or "" when it lies on it.
    static std::string OffScreen(const engine::RectTransform* rt) {
        const float w = static_cast<float>(engine::Screen::width());
        const float h = static_cast<float>(engine::Screen::height());
        std::string out;
        // Corners are compared directly with pixel sizes, with half a pixel of slack for rounding.
        // At a width of 540 a corner at x = 540.4 passes, while one at x = 552 is added to the
        // text, so a failed check prints where the window sticks out.
        for (const engine::Vector3& c : rt->GetWorldCorners())
            if (c.x < -0.5f || c.y < -0.5f || c.x > w + 0.5f || c.y > h + 0.5f)
                out += fmt::format(" ({:.0f}, {:.0f})", c.x, c.y);
        return out;
    }
};

TEST_P(DialogFitTest, EveryDialogAndTheToastStayWholeOnTheScreen) {
    // The size is set before the scene is built, so the canvas and the dialogs start from this
    // aspect instead of being refitted to it.
    engine::Screen::SetSize(GetParam().width, GetParam().height, 160);
    Build(0);
    struct Dialog {
        const char* name;
        engine::GameObject* (*build)(engine::Transform*);
    };
    for (const Dialog& d :
         {Dialog{"PlayViewDialog", PlayViewDialogTemplate},
          Dialog{"LockedLevelPopup", LockedLevelPopupTemplate},
          Dialog{"ParentalGatePopup", ParentalGatePopupTemplate},
          Dialog{"WelcomePopup", WelcomePopupTemplate},
          Dialog{"SettingsDialog", SettingsDialogTemplate},
          Dialog{"AboutDialog", AboutDialogTemplate}, Dialog{"RateDialog", RateDialogTemplate},
          Dialog{"FeedbackDialog", FeedbackDialogTemplate},
          Dialog{"LikeQuestion", LikeQuestionPopupTemplate}}) {
        SCOPED_TRACE(d.name);
        MyPopup* popup =
            MyPopupOpener::CreatePopup(d.build, MainCanvas::GetCanvas(), {}, "", nullptr);
        ASSERT_NE(popup, nullptr);
        StepFrames(40);  // grown in
        // The reference turns false once the popup is destroyed, which the raw pointer cannot
        // show; it is tested after Close so that no dialog is left over when the next one is
        // measured.
        engine::Ref<MyPopup> open(popup);
        auto* window = popup->rectTransform();
        EXPECT_EQ(OffScreen(window), "");
        // A dialog without a child called "Close" is measured by its window alone.
        if (auto* close = window->transform()->Find("Close")) {
            EXPECT_EQ(OffScreen(close->rectTransform()), "") << "its close button";
        }
        // A window that fits as laid out is not shrunk.
        const auto* fit = popup->GetComponent<engine::ScaleToFitParent>();
        // Cross-multiplied in whole numbers to pick exactly 16:9: 1080 * 16 = 1920 * 9 = 17280,
        // and 320x180 matches as well. Other aspects may shrink the window, so their scale is not
        // checked.
        if (fit && GetParam().height * 16 == GetParam().width * 9) {
            EXPECT_FLOAT_EQ(fit->Fit(), 1);
        }
        popup->Close();
        StepFrames(40);
        ASSERT_FALSE(open);
    }

    auto* toast = engine::GameObject::Create("Toast")->AddComponent<NativeShowToast>();
    toast->ShowToast("Нажмите ещё раз, чтобы выйти из игры, а потом ещё раз");
    StepFrames(2);
    EXPECT_EQ(OffScreen(toast->transform()->Find("Toast/Background")->rectTransform()), "")
        << "the toast";
}

// An open dialog follows the window as it turns from landscape to portrait and back, in the
// frame the new size arrives.
class DialogRefitTest : public PlaySceneTest {};

TEST_F(DialogRefitTest, AnOpenDialogRefitsInTheFrameTheWindowTurns) {
    engine::Screen::SetSize(1920, 1080, 160);
    Build(0);
    MyPopup* popup = MyPopupOpener::CreatePopup(PlayViewDialogTemplate, MainCanvas::GetCanvas(), {},
                                                "", nullptr);
    ASSERT_NE(popup, nullptr);
    StepFrames(40);
    EXPECT_FLOAT_EQ(popup->transform()->localScale().x, 1);
    // The same popup stays open through all three sizes, so each refit starts from the scale the
    // last one left; ending at 1920x1080 shows that the shrinking is undone.
    for (auto [w, h] : {std::pair{720, 1280}, std::pair{540, 1260}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(fmt::format("{}x{}", w, h));
        // Posted instead of called directly, so the resize arrives through the main thread's
        // queue. The single frame stepped next leaves no room for a refit that comes a frame late.
        engine::MainThread::Post([w = w, h = h] { engine::Screen::SetSize(w, h, 160); });
        StepFrames(1);
        EXPECT_EQ(DialogFitTest::OffScreen(popup->rectTransform()), "");
    }
    EXPECT_FLOAT_EQ(popup->transform()->localScale().x, 1) << "back at full size";
}

// The widths and heights run from 540:1260 = 9:21 to 2520:1080 = 21:9. "Small" repeats 16:9 at a
// sixth of the size, which tests the pixel size apart from the aspect.
INSTANTIATE_TEST_SUITE_P(
    Aspects, DialogFitTest,
    ::testing::Values(ScreenCase{"Tall9x21", 540, 1260}, ScreenCase{"Portrait", 720, 1280},
                      ScreenCase{"Square", 900, 900}, ScreenCase{"FourThirds", 1024, 768},
                      ScreenCase{"SixteenNinths", 1920, 1080}, ScreenCase{"Wide21x9", 2520, 1080},
                      ScreenCase{"Small", 320, 180}),
    [](const ::testing::TestParamInfo<ScreenCase>& c) { return c.param.name; });

}  // namespace
}  // namespace grovekeep::testing
