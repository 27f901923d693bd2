/*
 * Checks tweens by stepping whole frames and comparing the animated value with numbers worked out
 * by hand. A new tween spends its first frame reading its start value, so the tests take one step
 * first and only then count game time. Getter and setter lambdas refer to local variables, so a
 * tween must have finished or been killed before those variables go out of scope. The easing
 * curves are tested on their own first, then through running tweens, followed by loops, callbacks,
 * delays, the control calls, targets, time scale and frame order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::EngineTest;

class TweenTest : public EngineTest {
protected:
    // Runs frames until `seconds` of game time have passed since the tween's
    // first frame (which only reads the start value).
    void RunSeconds(float seconds) {
        // Game time moves at 60 frames a second here, so 0.25 s is 15 frames. Rounding matters: a
        // float product just under a whole number would lose a frame if it were truncated.
        Engine::RunFrames(static_cast<int>(std::lround(seconds * 60.f)));
    }
};

// How it is used: a tween on a value, eased, with a completion callback.
TEST_F(TweenTest, MovesAValueToItsTargetAndCallsBack) {
    float value = 0;
    int completed = 0;
    Tweens::Float([&] { return value; }, [&](float v) { value = v; }, 10.f, 1.f)
        .SetEase(Ease::Linear)
        .OnComplete([&] { ++completed; });
    Engine::Step();  // first frame: start value read
    RunSeconds(0.5f);
    EXPECT_NEAR(value, 5.f, 1e-3f);
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(value, 10.f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST(EaseTest, CurvesAtChosenTimes) {
    struct Row {
        Ease ease;
        float at25, at50, at75;
    };
    const float s = std::sin(0.25f * 3.14159265f);  // sin(45°)
    // The out curves mirror the in curves, out(t) = 1 - in(1 - t). For the quadratic at 0.25, in
    // gives 0.25 * 0.25 = 0.0625 and out gives 1 - 0.75 * 0.75 = 0.4375. The same holds for the
    // back pair: 1 - 1.0641 = -0.0641.
    const std::vector<Row> rows = {
        {Ease::Linear, 0.25f, 0.5f, 0.75f},
        {Ease::InQuad, 0.0625f, 0.25f, 0.5625f},
        {Ease::OutQuad, 0.4375f, 0.75f, 0.9375f},
        {Ease::InOutQuad, 0.125f, 0.5f, 0.875f},
        {Ease::InSine, 1 - std::cos(0.125f * 3.14159265f), 1 - s,
         1 - std::cos(0.375f * 3.14159265f)},
        {Ease::OutSine, std::sin(0.125f * 3.14159265f), s, std::sin(0.375f * 3.14159265f)},
        {Ease::InOutSine, 0.5f * (1 - s), 0.5f, 0.5f * (1 + s)},
        {Ease::InCubic, 0.015625f, 0.125f, 0.421875f},
        {Ease::OutCubic, 0.578125f, 0.875f, 0.984375f},
        // Out-back overshoots the target before settling on it.
        {Ease::OutBack, 0.8174f, 1.0877f, 1.0641f},
        {Ease::InBack, -0.0641f, -0.0877f, 0.1825f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(EaseName(r.ease)));
        EXPECT_NEAR(Evaluate(r.ease, 0.25f), r.at25, 1e-3f);
        EXPECT_NEAR(Evaluate(r.ease, 0.5f), r.at50, 1e-3f);
        EXPECT_NEAR(Evaluate(r.ease, 0.75f), r.at75, 1e-3f);
    }
    // Goes over the whole enum, so an easing without a row above is still checked at its ends. The
    // comparison is exact because a tween has to land on its target, not near it.
    for (int i = 0; i < kEaseCount; ++i) {
        const auto e = static_cast<Ease>(i);
        SCOPED_TRACE(std::string(EaseName(e)));
        EXPECT_EQ(Evaluate(e, 0.f), 0.f);
        EXPECT_EQ(Evaluate(e, 1.f), 1.f);
        EXPECT_EQ(Evaluate(e, 2.f), 1.f);  // clamped
    }
}

TEST_F(TweenTest, EachEasingThroughFramesAndOutQuadByDefault) {
    for (int i = 0; i < kEaseCount; ++i) {
        const auto e = static_cast<Ease>(i);
        SCOPED_TRACE(std::string(EaseName(e)));
        float value = 100;
        Tweens::Float([&] { return value; }, [&](float v) { value = v; }, 200.f, 2.f).SetEase(e);
        Engine::Step();
        RunSeconds(0.5f);
        // Half a second of two is a quarter of the way: for InQuad that is 100 + 100 * 0.0625 =
        // 106.25.
        EXPECT_NEAR(value, 100 + 100 * Evaluate(e, 0.25f), 1e-2f);
        RunSeconds(1.0f);
        EXPECT_NEAR(value, 100 + 100 * Evaluate(e, 0.75f), 1e-2f);
        RunSeconds(0.5f);
        EXPECT_EQ(value, 200.f);
        EXPECT_EQ(Tweens::ActiveCount(), 0);
        Tweens::KillAll();  // `value` goes out of scope
    }
    float value = 0;
    // No SetEase here: this tween shows the default, which gives 0.75 at half time where a linear
    // one would give 0.5.
    Tweens::Float([&] { return value; }, [&](float v) { value = v; }, 1.f, 1.f);
    Engine::Step();
    RunSeconds(0.5f);
    EXPECT_NEAR(value, Evaluate(Ease::OutQuad, 0.5f), 1e-3f);
}

TEST_F(TweenTest, LoopsRestartOrYoyo) {
    float restart = 0, yoyo = 0, endless = 0;
    int restartDone = 0, yoyoDone = 0;
    // Takes and returns the tween by value; the copy is a handle to the same running tween, so the
    // chained calls still configure it.
    auto lin = [](Tween t) { return t.SetEase(Ease::Linear); };
    lin(Tweens::Float([&] { return restart; }, [&](float v) { restart = v; }, 10.f, 1.f))
        .SetLoops(2, LoopType::Restart)
        .OnComplete([&] { ++restartDone; });
    lin(Tweens::Float([&] { return yoyo; }, [&](float v) { yoyo = v; }, 10.f, 1.f))
        .SetLoops(3, LoopType::Yoyo)
        .OnComplete([&] { ++yoyoDone; });
    Tween forever =
        lin(Tweens::Float([&] { return endless; }, [&](float v) { endless = v; }, 10.f, 1.f))
            .SetLoops(-1, LoopType::Yoyo);
    Engine::Step();
    RunSeconds(1.25f);
    // At 1.25 s both are a quarter into their second loop: restart has begun again from 0, while
    // yoyo has come back from 10 by 2.5.
    EXPECT_NEAR(restart, 2.5f, 1e-3f);
    EXPECT_NEAR(yoyo, 7.5f, 1e-3f);  // on its way back
    RunSeconds(1.0f);                // 2.25 s
    // Its two loops ended at 2 s, and the value stays at the target from then on.
    EXPECT_EQ(restart, 10.f);
    EXPECT_EQ(restartDone, 1);
    EXPECT_NEAR(yoyo, 2.5f, 1e-3f);  // third loop, forward again
    RunSeconds(0.75f);               // 3 s: an odd number of yoyo loops ends at the target
    EXPECT_EQ(yoyo, 10.f);
    EXPECT_EQ(yoyoDone, 1);
    RunSeconds(10.0f);
    EXPECT_TRUE(forever.IsPlaying());
    forever.Complete();  // an endless tween has no end to jump to
    EXPECT_TRUE(forever.IsActive());
}

TEST_F(TweenTest, CallbackMayChainAndKillTweens) {
    float value = 0;
    float other = 0;
    Tween otherTween =
        Tweens::Float([&] { return other; }, [&](float v) { other = v; }, 100.f, 10.f);
    Tweens::Float([&] { return value; }, [&](float v) { value = v; }, 10.f, 0.5f)
        .SetEase(Ease::Linear)
        .OnComplete([&] {
            // Killing one tween and starting another happens inside a completion callback, so the
            // set of tweens changes while a frame is still handling them.
            otherTween.Kill();
            Tweens::Float([&] { return value; }, [&](float v) { value = v; }, 0.f, 0.5f)
                .SetEase(Ease::Linear);
        });
    Engine::Step();
    RunSeconds(0.5f);
    EXPECT_EQ(value, 10.f);
    EXPECT_FALSE(otherTween.IsActive());
    RunSeconds(0.25f + 1.f / 60);  // the chained tween reads its start in its first frame
    EXPECT_NEAR(value, 5.f, 1e-3f);
    RunSeconds(0.25f);
    EXPECT_EQ(value, 0.f);
}

TEST_F(TweenTest, DelayWaitsAndReadsTheStartValueWhenItStarts) {
    float value = 0;
    Tweens::Float([&] { return value; }, [&](float v) { value = v; }, 10.f, 1.f)
        .SetEase(Ease::Linear)
        .SetDelay(0.5f);
    Engine::Step();
    RunSeconds(0.25f);
    EXPECT_EQ(value, 0.f);
    value = 4;  // moved by someone else during the delay
    RunSeconds(0.75f);
    // One second has passed, of which 0.5 s was delay, so the tween is half way from 4 to 10, at
    // 7. A start value read at creation would have given 5.
    EXPECT_NEAR(value, 4 + 6 * 0.5f, 1e-3f);
}

TEST_F(TweenTest, KillCompleteRewindRestart) {
    // One control call and what it must leave behind. Kill leaves the value where it is and calls
    // nothing back; Kill(true) and Complete jump to the target and call back once. Rewind returns
    // to the start and waits there, still active, while Restart returns there and plays on.
    struct Case {
        const char* name;
        std::function<void(Tween&)> act;
        float valueAfter;  // right after the call (tween half way at 5)
        int completions;
        bool active;
        float valueLater;  // half a second later
    };
    const std::vector<Case> cases = {
        {"Kill", [](Tween& t) { t.Kill(); }, 5.f, 0, false, 5.f},
        {"Kill(complete)", [](Tween& t) { t.Kill(true); }, 10.f, 1, false, 10.f},
        {"Complete", [](Tween& t) { t.Complete(); }, 10.f, 1, false, 10.f},
        {"Rewind", [](Tween& t) { t.Rewind(); }, 0.f, 0, true, 0.f},
        {"Restart", [](Tween& t) { t.Restart(); }, 0.f, 0, true, 5.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float value = 0;
        int completions = 0;
        Tween t = Tweens::Float([&] { return value; }, [&](float v) { value = v; }, 10.f, 1.f)
                      .SetEase(Ease::Linear)
                      .OnComplete([&] { ++completions; });
        Engine::Step();
        RunSeconds(0.5f);
        ASSERT_NEAR(value, 5.f, 1e-3f);
        c.act(t);
        EXPECT_NEAR(value, c.valueAfter, 1e-3f);
        EXPECT_EQ(t.IsActive(), c.active);
        RunSeconds(0.5f);
        EXPECT_NEAR(value, c.valueLater, 1e-3f);
        // Counted after the extra half second, so a late or repeated callback would show too.
        EXPECT_EQ(completions, c.completions);
        // The rewound and restarted tweens are still active here, and their lambdas refer to this
        // pass's locals. For the others the call changes nothing.
        t.Kill();
    }
}

TEST_F(TweenTest, RewoundTweenRestartsLaterFromItsStart) {
    GameObject* go = GameObject::Create("pulse");
    Tween pulse =
        DOScale(go->transform(), 2.f, 1.f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    Engine::Step();
    RunSeconds(0.5f);
    EXPECT_NEAR(go->transform()->localScale().x, 1.5f, 1e-3f);
    pulse.Rewind();
    // Rewind writes the start value at once, without waiting for a frame.
    EXPECT_EQ(go->transform()->localScale().x, 1.f);
    RunSeconds(0.5f);
    EXPECT_EQ(go->transform()->localScale().x, 1.f);
    EXPECT_FALSE(pulse.IsPlaying());
    pulse.Restart();
    RunSeconds(0.25f);
    // A quarter of the way from 1 to 2: the restart goes forward from the original scale and
    // spends no extra frame on reading it.
    EXPECT_NEAR(go->transform()->localScale().x, 1.25f, 1e-3f);
}

TEST_F(TweenTest, TweenDiesWithItsTargetAndKillByTarget) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    Tween ta = DOLocalMove(a->transform(), Vector3(100, 0, 0), 1.f);
    int bCompleted = 0;
    DOMove(b->transform(), Vector3(0, 100, 0), 1.f).OnComplete([&] { ++bCompleted; });
    DOScale(b->transform(), 3.f, 1.f);
    Engine::Step();
    RunSeconds(0.25f);
    Destroy(a);
    Engine::Step();  // destruction at the end of this frame
    Engine::Step();
    EXPECT_FALSE(ta.IsActive());
    // The count covers both tweens on this transform, the move and the scale. Passing true
    // finishes them first, so the values jump to their targets and the move's callback runs.
    EXPECT_EQ(Tweens::Kill(b->transform(), true), 2);
    EXPECT_EQ(b->transform()->position().y, 100.f);
    EXPECT_EQ(b->transform()->localScale().x, 3.f);
    EXPECT_EQ(bCompleted, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, AdvancesOncePerFrameInScaledTimeUnlessTold) {
    int writes = 0;
    float scaled = 0, unscaled = 0;
    Tweens::Float([&] { return scaled; }, [&](float v) { scaled = v, ++writes; }, 1.f, 10.f);
    Tweens::Float([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.f, 10.f)
        .SetIgnoreTimeScale(true);
    Engine::RunFrames(5);
    // Five frames give five writes, so the first frame, which reads the start, also calls the
    // setter.
    EXPECT_EQ(writes, 5);
    // At scale 0 game time stands still, so only the tween that ignores the scale moves on.
    Time::SetTimeScale(0);
    const float frozen = scaled;
    const float moving = unscaled;
    Engine::RunFrames(5);
    EXPECT_EQ(scaled, frozen);
    EXPECT_GT(unscaled, moving);
}

// A behaviour's LateUpdate writes before the tweens run: the tween's value is what the
// frame draws, and LateUpdate sees last frame's tween value.
TEST_F(TweenTest, TweensRunAfterLateUpdate) {
    struct Overwriter : Behaviour {
        float* value = nullptr;
        std::vector<float> seen;
        // Records what the last frame left, then spoils it. If tweens ran before LateUpdate, each
        // frame would end with -1.
        void LateUpdate() override {
            seen.push_back(*value);
            *value = -1;
        }
    };
    float value = 0;
    auto* late = GameObject::Create("late")->AddComponent<Overwriter>();
    late->value = &value;
    Tweens::Float([&] { return value; }, [&](float v) { value = v; }, 60.f, 1.f)
        .SetEase(Ease::Linear);
    Engine::Step();  // the tween's first frame reads its start
    // Taken from what the frame left, not assumed to be 0: a LateUpdate ahead of the tween may
    // already have put -1 there as its start.
    float last = value;
    for (int i = 0; i < 10; ++i) {
        Engine::Step();
        EXPECT_EQ(late->seen.back(), last) << i;
        EXPECT_NE(value, -1.f) << i;
        EXPECT_GT(value, last) << i;
        last = value;
    }
    // Only 11 of about 60 frames have run, so the tween is still active and refers to the local
    // value.
    Tweens::KillAll();
}

}  // namespace
}  // namespace engine
