// Button, Toggle, Dropdown and Slider driven by simulated clicks and drags.
#include "engine/input/InputSimulator.h"
#include "engine/render/HeadlessTest.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine::testing {
namespace {

class ControlsTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        MakeEventSystem();
        canvas = MakeCanvas();
    }
    template <class T>
    T* MakeControl(const std::string& name, Rect placement) {
        RectTransform* rt = MakeRect(name, canvas->transform(), placement);
        rt->gameObject()->AddComponent<Image>();
        return rt->gameObject()->template AddComponent<T>();
    }
    void Click(Vector2 at) {
        InputSimulator::Tap(kMouseLeft, at);
        StepFrames(3);
    }
    Canvas* canvas = nullptr;
};

TEST_F(ControlsTest, ButtonClicksOnlyWhileInteractable) {
    auto* button = MakeControl<Button>("Button", {0, 0, 100, 50});
    int clicks = 0;
    auto token = button->onClick().Subscribe([&] { ++clicks; });
    Click({50, 25});
    EXPECT_EQ(clicks, 1);
    InputSimulator::Tap(kMouseRight, {50, 25});  // the right button does not click
    StepFrames(3);
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(false);
    Click({50, 25});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(ColorNear(button->targetGraphic()->stateTint(), button->colors.disabledColor));
}

// A control's state tint multiplies the colour its graphic was given: a dark panel that is
// also a button stays dark, and pressing it darkens that colour, not white.
TEST_F(ControlsTest, StateTintKeepsTheGraphicsOwnColour) {
    RectTransform* back = MakeRect("Back", canvas->transform(), {0, 0, 640, 480});
    back->gameObject()->AddComponent<Image>()->SetColor({1, 1, 1, 1});
    auto* button = MakeControl<Button>("Panel", {100, 100, 200, 100});
    const Color panel{0, 0, 0.4f, 0.65f};
    button->targetGraphic()->SetColor(panel);
    StepFrames(2);
    EXPECT_TRUE(ColorNear(button->targetGraphic()->color(), panel));
    // The panel over white, its colour times a grey tint `k`.
    auto over = [&](float k) {
        const float white = 1 - panel.a;
        return Color{white, white, white + panel.a * panel.b * k, 1};
    };
    EXPECT_TRUE(ColorNear(ScreenPixel(200, 150), over(1)));
    InputSimulator::Press(kMouseLeft, {200, 150});
    StepFrames(2);
    EXPECT_TRUE(ColorNear(ScreenPixel(200, 150), over(button->colors.pressedColor.b)));
    InputSimulator::Release(kMouseLeft);
    StepFrames(2);
    EXPECT_TRUE(ColorNear(ScreenPixel(200, 150), over(button->colors.highlightedColor.b)));
    EXPECT_TRUE(ColorNear(button->targetGraphic()->color(), panel));
}

TEST_F(ControlsTest, TogglesFlipAndAGroupKeepsOneOn) {
    auto* a = MakeControl<Toggle>("A", {0, 0, 50, 50});
    auto* b = MakeControl<Toggle>("B", {100, 0, 50, 50});
    RectTransform* mark = MakeRect("Check", a->transform(), {10, 10, 30, 30});
    a->SetGraphic(mark->gameObject()->AddComponent<Image>());
    std::vector<bool> aValues;
    auto token = a->onValueChanged().Subscribe([&](bool on) { aValues.push_back(on); });
    Click({25, 25});
    EXPECT_FALSE(a->isOn());
    EXPECT_FALSE(a->graphic()->enabled());
    Click({25, 25});
    EXPECT_TRUE(a->isOn());
    EXPECT_EQ(aValues, (std::vector<bool>{false, true}));

    auto* group = GameObject::Create("Group")->AddComponent<ToggleGroup>();
    a->SetGroup(group);
    b->SetGroup(group);  // b was on too: joining turns a off quietly
    EXPECT_FALSE(a->isOn());
    EXPECT_TRUE(b->isOn());
    Click({25, 25});
    EXPECT_TRUE(a->isOn());
    EXPECT_FALSE(b->isOn());
    Click({25, 25});  // the only one on stays on
    EXPECT_TRUE(a->isOn());
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{a}));
}

TEST_F(ControlsTest, DropdownShowsChoosesAndRefreshes) {
    auto* dropdown = MakeControl<Dropdown>("Language", {100, 300, 200, 40});
    RectTransform* captionRect = MakeRect("Label", dropdown->transform(), {0, 0, 200, 40});
    auto* caption = captionRect->gameObject()->AddComponent<Text>();
    caption->SetRaycastTarget(false);
    dropdown->SetCaptionText(caption);
    dropdown->ClearOptions();
    dropdown->AddOptions(std::vector<std::string>{"Русский", "Українська"});
    EXPECT_EQ(caption->text(), "Русский");
    std::vector<int> chosen;
    auto token = dropdown->onValueChanged().Subscribe([&](int v) { chosen.push_back(v); });

    Click({150, 320});
    ASSERT_TRUE(dropdown->IsExpanded());
    auto items = dropdown->listItems();
    ASSERT_EQ(items.size(), 2u);
    // The list hangs below the control: the second row spans y 220..260.
    Click({150, 240});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->value(), 1);
    EXPECT_EQ(chosen, (std::vector<int>{1}));
    EXPECT_EQ(caption->text(), "Українська");

    Click({150, 320});
    ASSERT_TRUE(dropdown->IsExpanded());
    Click({600, 20});  // outside: closes without a choice
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(chosen.size(), 1u);

    // Near the bottom of the screen the list opens upwards: the first row is above it.
    dropdown->rectTransform()->SetAnchoredPosition({100, 10});
    Click({150, 30});
    ASSERT_TRUE(dropdown->IsExpanded());
    Click({150, 110});  // rows 50..90 (second) and 90..130 (first)
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(chosen, (std::vector<int>{1, 0}));

    dropdown->SetValueWithoutNotify(0);
    dropdown->SetValue(7);  // clamped to the last option
    EXPECT_EQ(dropdown->value(), 1);
    EXPECT_EQ(chosen, (std::vector<int>{1, 0, 1}));
}

// A language list with flags: the caption picture follows the chosen option (hidden for one
// without a picture), and each row of the open list shows its option's picture.
TEST_F(ControlsTest, DropdownOptionsShowTheirPictures) {
    auto* dropdown = MakeControl<Dropdown>("Language", {100, 300, 200, 40});
    RectTransform* flagRect = MakeRect("Flag", dropdown->transform(), {150, 0, 40, 40});
    auto* flag = flagRect->gameObject()->AddComponent<Image>();
    flag->SetRaycastTarget(false);
    dropdown->SetCaptionImage(flag);
    auto red = Sprite::Create(Texture::Solid(4, 4, Color::red()));
    auto blue = Sprite::Create(Texture::Solid(4, 4, Color::blue()));
    dropdown->SetOptions({{"Русский", red}, {"English", nullptr}, {"Українська", blue}});
    EXPECT_EQ(flag->sprite(), red);
    EXPECT_TRUE(flag->enabled());
    StepFrames(1);
    EXPECT_TRUE(ColorNear(ScreenPixel(270, 320), Color::red()));

    dropdown->SetValue(1);
    EXPECT_FALSE(flag->enabled());
    dropdown->SetValue(2);
    EXPECT_TRUE(flag->enabled());
    StepFrames(1);
    EXPECT_TRUE(ColorNear(ScreenPixel(270, 320), Color::blue()));

    Click({120, 320});  // on the control, left of the flag
    ASSERT_TRUE(dropdown->IsExpanded());
    const auto items = dropdown->listItems();
    ASSERT_EQ(items.size(), 3u);
    // Rows of 40 below the control: row i spans y 260 - 40 i .. 300 - 40 i; the picture
    // sits at the row's left end.
    StepFrames(1);
    EXPECT_TRUE(ColorNear(ScreenPixel(120, 280), Color::red()));
    EXPECT_FALSE(ColorNear(ScreenPixel(120, 240), Color::red()));
    EXPECT_FALSE(ColorNear(ScreenPixel(120, 240), Color::blue()));
    EXPECT_TRUE(ColorNear(ScreenPixel(120, 200), Color::blue()));
    Click({150, 240});  // the row without a picture still chooses
    EXPECT_EQ(dropdown->value(), 1);
    EXPECT_FALSE(flag->enabled());
}

// A press sets the value where it lands; a drag follows the finger, clamped at the ends; the
// fill and the handle show the value.
TEST_F(ControlsTest, SliderFollowsThePressAndTheDragAndShowsItsValue) {
    auto* slider = MakeControl<Slider>("Volume", {100, 200, 400, 40});
    RectTransform* fill = MakeRect("Fill", slider->transform(), {0, 0, 10, 10});
    RectTransform* handle = MakeRect("Handle", slider->transform(), {0, 0, 30, 30});
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    std::vector<float> heard;
    int releases = 0;
    auto token = slider->onValueChanged().Subscribe([&](float v) { heard.push_back(v); });
    auto released = slider->onRelease().Subscribe([&](float) { ++releases; });
    Click({200, 220});
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(releases, 1);
    EXPECT_NEAR(slider->value(), 0.25f, 0.01f);
    EXPECT_NEAR(fill->rect().width, 100, 1);
    EXPECT_NEAR(handle->position().x, 200, 1);
    InputSimulator::Drag(kMouseLeft, {300, 220}, {650, 220}, 0.3f, 12);
    StepFrames(30);
    EXPECT_FLOAT_EQ(slider->value(), 1) << "past the right end";
    EXPECT_GT(heard.size(), 3u) << "the value followed the drag";
    EXPECT_EQ(releases, 2) << "once per let-go";
    InputSimulator::Drag(kMouseLeft, {450, 220}, {20, 220}, 0.3f, 12);
    StepFrames(30);
    EXPECT_FLOAT_EQ(slider->value(), 0) << "past the left end";
    EXPECT_NEAR(fill->rect().width, 0, 0.5f);
    slider->SetInteractable(false);
    Click({400, 220});
    EXPECT_FLOAT_EQ(slider->value(), 0);
}

}  // namespace
}  // namespace engine::testing
