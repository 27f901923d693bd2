/*
 * Drives an Animator through a small state machine and checks which state it is in, how far its
 * clip has run and what local scale the clip gave the object. SetUp builds a fresh button and
 * controller for each test. The tests then set parameters or call Play and step the engine,
 * because parameter transitions are taken during a frame and not inside the setters. Scale is the
 * visible output, so a wrong clip time shows up as a wrong number.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Transform.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::EngineTest;

// A button's animation set: idle, pressed while the flag is on, a hide
// animation on a trigger, and a pop that returns to idle when it has played.
std::shared_ptr<AnimatorController> ButtonController(float pressedScale = 0.9f) {
    // Scales linearly from 1 to target over 0.5 s: with target 0.9, half-way gives 1 + (0.9 - 1) *
    // 0.5 = 0.95. The inner lambda captures target by value because the clip outlives this call.
    auto scaleTo = [](float target) {
        return AnimationClip::Curve(0.5f, Ease::Linear, [target](GameObject& go, float t) {
            const float s = 1 + (target - 1) * t;
            go.transform()->SetLocalScale(Vector3(s, s, 1));
        });
    };
    auto c = std::make_shared<AnimatorController>();
    // No transition leads into Pop, so the tests reach it with Play; its way out has no condition
    // and waits for normalized time 1, one full pass. Fast needs both of its conditions in the
    // same frame.
    c->AddParameter("Pressed", AnimatorParameterType::Bool)
        .AddParameter("Hide", AnimatorParameterType::Trigger)
        .AddParameter("Level", AnimatorParameterType::Int)
        .AddParameter("Speed", AnimatorParameterType::Float)
        .AddState("Idle", AnimationClip::Pose([](GameObject& go) {
                      // Puts the scale back to 1, so that leaving Pressed or Pop does not keep
                      // their last size.
                      go.transform()->SetLocalScale(Vector3(1, 1, 1));
                  }))
        .AddState("Pressed", scaleTo(pressedScale))
        .AddState("Hide", scaleTo(0))
        .AddState("Pop", scaleTo(1.5f))
        .AddState("Fast", AnimationClip::Pose([](GameObject&) {}))
        .AddTransition({"Idle", "Pressed", {AnimatorCondition::If("Pressed")}})
        .AddTransition({"Pressed", "Idle", {AnimatorCondition::IfNot("Pressed")}})
        .AddTransition({"", "Hide", {AnimatorCondition::If("Hide")}})
        .AddTransition({"Pop", "Idle", {}, true, 1.f})
        .AddTransition(
            {"Idle",
             "Fast",
             {AnimatorCondition::Greater("Speed", 2), AnimatorCondition::Equals("Level", 3)}});
    return c;
}

class AnimatorTest : public EngineTest {
protected:
    // The base set-up has to come first, as the button is created in the engine it prepares. No
    // frame runs here, yet the tests already expect Idle, the first state added.
    void SetUp() override {
        EngineTest::SetUp();
        go = GameObject::Create("Button");
        animator = go->AddComponent<Animator>();
        animator->SetController(ButtonController());
    }
    float scale() const { return go->transform()->localScale().x; }
    GameObject* go = nullptr;
    Animator* animator = nullptr;
};

// How it is used: a flag moves the button between states; the clip poses it.
TEST_F(AnimatorTest, BoolFlagSwitchesStatesAndTheClipPlays) {
    EXPECT_EQ(animator->currentStateName(), "Idle");
    animator->SetBool("Pressed", true);
    Engine::Step();
    EXPECT_EQ(animator->currentStateName(), "Pressed");
    Engine::RunFrames(15);  // 0.25 s of a 0.5 s clip
    // The step that entered Pressed left its time at 0, so the 15 frames alone count: 0.25 / 0.5 =
    // 0.5, and the scale is 0.95.
    EXPECT_NEAR(animator->normalizedTime(), 0.5f, 1e-3f);
    EXPECT_NEAR(scale(), 0.95f, 1e-3f);
    animator->SetBool("Pressed", false);
    Engine::Step();
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_EQ(scale(), 1.f);
}

TEST_F(AnimatorTest, TriggerIsUsedUpByItsTransition) {
    animator->SetTrigger("Hide");
    EXPECT_TRUE(animator->currentStateName() == "Idle");  // transitions wait for the frame
    Engine::Step();
    EXPECT_EQ(animator->currentStateName(), "Hide");
    // 40 frames are about 0.67 s, past the end of the 0.5 s clip, so the scale rests at its final
    // value 0.
    Engine::RunFrames(40);
    EXPECT_EQ(animator->currentStateName(), "Hide");  // not re-entered: the trigger was consumed
    EXPECT_EQ(scale(), 0.f);
    // Play changes the state at once. The trigger is then set and cleared again before a frame can
    // use it, so the step finds nothing to act on.
    animator->Play("Idle");
    animator->SetTrigger("Hide");
    animator->ResetTrigger("Hide");
    Engine::Step();
    EXPECT_EQ(animator->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, ExitTimeReturnsWhenTheClipHasPlayed) {
    animator->Play("Pop");
    EXPECT_EQ(animator->normalizedTime(), 0.f);
    // After 29 frames the clip is at about 0.483 s, just short of its end.
    Engine::RunFrames(29);
    EXPECT_EQ(animator->currentStateName(), "Pop");
    Engine::RunFrames(2);  // past 30 frames = 0.5 s = one pass
    EXPECT_EQ(animator->currentStateName(), "Idle");
    // The second argument is a normalized start time, and the pose is applied inside Play: 1 +
    // (1.5 - 1) * 0.5 = 1.25 with no step in between.
    animator->Play("Pop", 0.5f);
    EXPECT_NEAR(scale(), 1.25f, 1e-4f);
}

TEST_F(AnimatorTest, IntAndFloatConditionsMustAllHold) {
    animator->SetFloat("Speed", 3);
    // Speed 3 is above 2, but Level is not yet 3, so one condition alone must not move the state.
    Engine::Step();
    EXPECT_EQ(animator->currentStateName(), "Idle");
    animator->SetInteger("Level", 3);
    Engine::Step();
    EXPECT_EQ(animator->currentStateName(), "Fast");
    EXPECT_EQ(animator->GetInteger("Level"), 3);
    EXPECT_EQ(animator->GetFloat("Speed"), 3.f);
}

TEST_F(AnimatorTest, DisabledAnimatorHoldsAndAReplacedControllerStartsAfresh) {
    animator->SetBool("Pressed", true);
    Engine::Step();
    animator->SetEnabled(false);
    Engine::RunFrames(10);
    EXPECT_EQ(animator->normalizedTime(), 0.f);
    animator->SetEnabled(true);
    // 6 frames give 0.1 / 0.5 = 0.2. The ten frames spent disabled are not caught up.
    Engine::RunFrames(6);
    EXPECT_NEAR(animator->normalizedTime(), 0.2f, 1e-3f);

    animator->SetController(ButtonController(0.5f));  // a level button swaps its set
    EXPECT_EQ(animator->currentStateName(), "Idle");
    // Pressed was true on the old controller; its value does not carry over to the new one.
    EXPECT_FALSE(animator->GetBool("Pressed"));
    animator->SetBool("Pressed", true);
    // One frame enters Pressed and the other 30 play the 0.5 s clip to its end, at the new target
    // 0.5.
    Engine::RunFrames(31);
    EXPECT_NEAR(scale(), 0.5f, 1e-4f);
}

TEST_F(AnimatorTest, UnknownNamesWarnAndChangeNothing) {
    LogCapture log;
    animator->SetBool("Nope", true);
    animator->SetTrigger("Pressed");  // a bool, not a trigger
    animator->Play("Nowhere");
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_FALSE(animator->GetBool("Pressed"));
    EXPECT_TRUE(log.Contains("parameter 'Nope' does not exist"));
    EXPECT_TRUE(log.Contains("is a bool, not a trigger"));
    EXPECT_TRUE(log.Contains("state 'Nowhere' does not exist"));
}

}  // namespace
}  // namespace engine
