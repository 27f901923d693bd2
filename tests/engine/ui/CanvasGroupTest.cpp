// CanvasGroup: nested alphas multiply into what is drawn; a group that does not block lets
// hits through; one that is not interactable disables the controls below it.
#include "engine/input/InputSimulator.h"
#include "engine/render/HeadlessTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine::testing {
namespace {

class CanvasGroupTest : public HeadlessTest {};

TEST_F(CanvasGroupTest, NestedAlphasMultiplyIntoThePixels) {
    Canvas* canvas = MakeCanvas();
    RectTransform* outer = MakeRect("Outer", canvas->transform(), {0, 0, 640, 480});
    RectTransform* inner = MakeRect("Inner", outer, {100, 100, 100, 100});
    inner->gameObject()->AddComponent<Image>()->SetColor(Color::white());
    outer->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    auto* innerGroup = inner->gameObject()->AddComponent<CanvasGroup>();
    innerGroup->SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectOn(inner->gameObject()).alpha, 0.25f);
    StepFrames(1);
    // White at a quarter over black.
    EXPECT_TRUE(ColorNear(ScreenPixel(150, 150), {0.25f, 0.25f, 0.25f, 1}, 3 / 255.f));
    innerGroup->SetIgnoreParentGroups(true);
    StepFrames(1);
    EXPECT_TRUE(ColorNear(ScreenPixel(150, 150), {0.5f, 0.5f, 0.5f, 1}, 3 / 255.f));
    innerGroup->SetAlpha(0);
    StepFrames(1);
    EXPECT_TRUE(ColorNear(ScreenPixel(150, 150), Color::black()));
}

TEST_F(CanvasGroupTest, BlockingAndInteractableGateTheControlsBelow) {
    MakeEventSystem();
    Canvas* canvas = MakeCanvas();
    RectTransform* back = MakeRect("Back", canvas->transform(), {0, 0, 300, 300});
    back->gameObject()->AddComponent<Image>();
    auto* backButton = back->gameObject()->AddComponent<Button>();
    RectTransform* panel = MakeRect("Panel", canvas->transform(), {0, 0, 300, 300});
    RectTransform* front = MakeRect("Front", panel, {0, 0, 300, 300});
    front->gameObject()->AddComponent<Image>();
    auto* frontButton = front->gameObject()->AddComponent<Button>();
    int backClicks = 0, frontClicks = 0;
    auto a = backButton->onClick().Subscribe([&] { ++backClicks; });
    auto b = frontButton->onClick().Subscribe([&] { ++frontClicks; });
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();

    InputSimulator::Tap(kMouseLeft, {150, 150});
    StepFrames(3);
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(backClicks, 0);

    group->SetBlocksRaycasts(false);  // the panel no longer catches hits: the back button does
    InputSimulator::Tap(kMouseLeft, {150, 150});
    StepFrames(3);
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(backClicks, 1);

    group->SetBlocksRaycasts(true);
    group->SetInteractable(false);  // hit, but the button does not act
    InputSimulator::Tap(kMouseLeft, {150, 150});
    StepFrames(3);
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(backClicks, 1);
    EXPECT_FALSE(frontButton->IsInteractable());
}

}  // namespace
}  // namespace engine::testing
