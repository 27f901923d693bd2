// The buttons and decorations of the screens: a tweened button fires at its moment of the
// press animation and takes the next press only after its pause; the cat never meows the
// same clip twice in a row; the snow comes back after it hid itself.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITween.h"
#include "game/spelling/CatMeow.h"
#include "game/spelling/MyTweenButton.h"
#include "game/spelling/SnowReactivate.h"
#include "game/spelling/TweenOnEnableDelay.h"
#include "tests/support/EngineTest.h"

namespace grovekeep {
namespace {

using engine::GameObject;
using engine::RectTransform;

class WidgetsTest : public engine::testing::EngineTest {
protected:
    // Both animations last 0.1 s, and the waits in the tests are chosen around that figure. The
    // press delay is set before the first frame runs.
    MyTweenButton* TweenButton(MyTweenButton::PressEventDelay delay) {
        auto* go = GameObject::Create<RectTransform>("Button");
        auto* tween = go->AddComponent<engine::UITween>();
        tween->openScale = {0.9f, 0.9f, 1};
        tween->introDuration = tween->exitDuration = 0.1f;
        go->AddComponent<engine::CanvasGroup>();
        auto* button = go->AddComponent<MyTweenButton>();
        button->pressEventDelay = delay;
        // Releasing the subscription handle keeps the counter attached after this statement ends.
        button->onClick().Subscribe([this] { ++clicks; }).Release();
        StepFrames(1);
        return button;
    }
    void Down(MyTweenButton* b) { b->OnPointerDown(event); }
    // A release and its click arrive together, in this order. The press is sent separately, so a
    // test can choose how long the button is held.
    void Click(MyTweenButton* b) {
        b->OnPointerUp(event);
        b->OnPointerClick(event);
    }

    engine::PointerEventData event;
    int clicks = 0;
};

TEST_F(WidgetsTest, ATweenButtonFiresWhenItsPressAnimationHasRun) {
    MyTweenButton* b = TweenButton(MyTweenButton::PressEventDelay::invokeOnIntroTween);
    Down(b);
    StepFrames(1);
    Click(b);  // a quick tap: the intro has not finished
    EXPECT_EQ(clicks, 0);
    // The click is remembered rather than lost: the button waits for the intro to end and fires
    // then.
    EXPECT_TRUE(b->pressDelayed);
    // The intro ends 0.1 s after the press, which this wait passes. The click counted next comes
    // without any further input.
    StepSeconds(0.12f);
    EXPECT_EQ(clicks, 1) << "fired at the end of the intro";
    // Tapped again while the exit plays and during the pause after it: nothing.
    Down(b);
    Click(b);
    // The next tap comes about 0.3 s after the click fired. The 0.1 s exit is over by then, so it
    // is the pause that has to refuse it.
    StepSeconds(0.3f);
    Down(b);
    Click(b);
    EXPECT_EQ(clicks, 1);
    // By now about 0.8 s have passed since the click fired and the pause has ended, so the press
    // is taken.
    StepSeconds(0.5f);
    Down(b);
    StepSeconds(0.2f);
    Click(b);
    EXPECT_EQ(clicks, 2) << "held past the intro: fires on the click";
}

// Press and release come in the same frame. The exit must queue behind the running intro instead
// of cutting it off, and the click waits for the end of the exit.
TEST_F(WidgetsTest, ATweenButtonPlaysOneAnimationAtATime) {
    MyTweenButton* b = TweenButton(MyTweenButton::PressEventDelay::invokeOnExitTween);
    auto* tween = b->GetComponent<engine::UITween>();
    Down(b);
    Click(b);  // released during the intro: the exit follows it
    // Open means the intro has been started, not that it has finished.
    EXPECT_TRUE(tween->isOpen());
    StepSeconds(0.12f);
    EXPECT_FALSE(tween->isOpen());
    EXPECT_EQ(clicks, 0);
    // Intro and exit together take 0.2 s, and 0.24 s have now passed since the press.
    StepSeconds(0.12f);
    EXPECT_EQ(clicks, 1);
    // A finished press leaves the button at its full size, not at the 0.9 of the pressed pose.
    EXPECT_NEAR(b->transform()->localScale().x, 1, 1e-4);
}

TEST_F(WidgetsTest, ATweenButtonFadesInAndOut) {
    MyTweenButton* b = TweenButton(MyTweenButton::PressEventDelay::invokeImmediately);
    auto* group = b->GetComponent<engine::CanvasGroup>();
    // The second argument skips the fade, so the object is inactive as soon as the call returns.
    b->SetVisible(false, true);
    EXPECT_FALSE(b->gameObject()->activeSelf());
    b->SetVisible(true);
    EXPECT_TRUE(b->gameObject()->activeSelf());
    // The object is activated at alpha 0 before the fade starts, so it does not flash at full
    // strength for a frame.
    EXPECT_EQ(group->alpha(), 0);
    StepSeconds(0.1f);
    EXPECT_NEAR(group->alpha(), 0.5f, 0.1f);
    StepSeconds(0.15f);
    EXPECT_EQ(group->alpha(), 1);
    b->SetVisible(false);
    StepSeconds(0.25f);
    // The object is deactivated only once the fade out has run, because the fade needs it active.
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_FALSE(b->Visible());
}

TEST_F(WidgetsTest, TheCatNeverMeowsTheSameClipTwiceInARow) {
    GameObject::Create("Listener")->AddComponent<engine::AudioListener>();
    // With a single clip the rule cannot hold, and choosing a clip must still end and play it.
    // With four clips every press has to change the clip.
    for (int clips : {1, 4}) {
        SCOPED_TRACE(clips);
        auto* cat = GameObject::Create<RectTransform>("Cat");
        // The controller supplies the two parameters by name, so the test can read back the
        // Pressed flag without a real animation asset.
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->AddParameter("Pressed", engine::AnimatorParameterType::Bool)
            .AddParameter("Meow", engine::AnimatorParameterType::Trigger);
        cat->AddComponent<engine::Animator>()->SetController(controller);
        auto* meow = cat->AddComponent<CatMeow>();
        int actions = 0;
        meow->onClick().Subscribe([&] { ++actions; }).Release();
        StepFrames(1);
        // The component has filled its list by the end of its first frame. Cutting the list down
        // must therefore come after that frame, or the loading would undo it.
        ASSERT_EQ(meow->meowSounds.size(), 4u) << "the shipped Meow folder";
        meow->meowSounds.resize(static_cast<size_t>(clips));
        std::set<int> played;
        // Minus one matches no clip index, so the first press passes the comparison.
        int last = -1;
        for (int press = 0; press < 30; ++press) {
            engine::PointerEventData e;
            meow->OnPointerDown(e);
            if (clips > 1) {
                EXPECT_NE(meow->lastMeow(), last);
            }
            last = meow->lastMeow();
            played.insert(last);
            StepSeconds(0.2f);
        }
        EXPECT_EQ(static_cast<int>(played.size()), clips);
        // Only pointer down events are sent, so the action fires on the press itself and is not
        // held back by presses 0.2 s apart.
        EXPECT_EQ(actions, 30);
        // The flag is still set 0.2 s after the last press and drops by itself within the
        // following 3 s, without a pointer up.
        EXPECT_TRUE(cat->GetComponent<engine::Animator>()->GetBool("Pressed"));
        StepSeconds(3);
        EXPECT_FALSE(cat->GetComponent<engine::Animator>()->GetBool("Pressed"));
        engine::Destroy(cat);
    }
}

// The flake is hidden by the press. About a second later it is active again while the snow object
// that holds it turns inactive, so the whole is ready for its return.
TEST_F(WidgetsTest, SnowThatHidItselfComesBack) {
    auto* parent = GameObject::Create<RectTransform>("Menu");
    auto* snow = GameObject::Create<RectTransform>("Snow", parent->transform());
    auto* flake = GameObject::Create<RectTransform>("Flake", snow->transform());
    auto* reactivate = snow->AddComponent<SnowReactivate>();
    reactivate->image = engine::Ref<engine::Image>(flake->AddComponent<engine::Image>());
    StepFrames(1);
    reactivate->SnowPressed();
    EXPECT_FALSE(flake->activeSelf());
    StepSeconds(1.05f);
    EXPECT_TRUE(flake->activeSelf());
    EXPECT_FALSE(snow->activeSelf());
    // The total is now 5.95 s after the press; the next wait takes it to 6.15 s. The return must
    // come between the two, so its timer has to keep running while the snow object itself is
    // inactive.
    StepSeconds(4.9f);
    EXPECT_FALSE(snow->activeSelf());
    StepSeconds(0.2f);
    EXPECT_TRUE(snow->activeSelf());
}

TEST_F(WidgetsTest, AnEntranceStartsItsTweenAfterTheDelayFromZeroScale) {
    auto* host = GameObject::Create<RectTransform>("Host");
    // The host stays inactive while the fields are filled in. Activating it is what starts the
    // entrance, so the delay and flags must be in place before that.
    host->SetActive(false);
    auto* logo = GameObject::Create<RectTransform>("Logo", host->transform());
    auto* image = logo->AddComponent<engine::Image>();
    auto* tween = logo->AddComponent<engine::UITween>();
    tween->closedScale = {0, 0, 1};
    tween->introDuration = 0.2f;
    auto* entrance = host->AddComponent<TweenOnEnableDelay>();
    entrance->TweenStart = engine::Ref<engine::UITween>(tween);
    entrance->delay = 0.5f;
    entrance->zeroScaleOnEnable = entrance->hideObjOnEnable = entrance->showObjOnTween = true;
    host->SetActive(true);
    // Checked before any frame runs: the logo has to be at zero scale and transparent at once, or
    // it would show for a moment before its entrance.
    EXPECT_EQ(logo->transform()->localScale().x, 0);
    EXPECT_EQ(image->color().a, 0);
    StepSeconds(0.45f);
    EXPECT_FALSE(tween->isOpen());
    // The delay of 0.5 s falls between the checks at 0.45 s and 0.55 s.
    StepSeconds(0.1f);
    EXPECT_TRUE(tween->isOpen());
    EXPECT_EQ(image->color().a, 1);
    // The 0.2 s intro began at 0.5 s, so at 0.8 s the logo has reached full scale.
    StepSeconds(0.25f);
    EXPECT_NEAR(logo->transform()->localScale().x, 1, 1e-4);
}

}  // namespace
}  // namespace grovekeep
