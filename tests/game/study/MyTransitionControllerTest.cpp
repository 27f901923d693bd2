// Page transitions: how the turn progress becomes a camera pair and an effect input, the
// cube's fallback, the velocity the release animation reads, and the snapshot texture.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraTransition.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/TransitionShader.h"
#include "engine/runtime/Systems.h"
#include "game/study/MyMultiTransition.h"
#include "game/study/MyTransitionController.h"
#include "tests/support/EngineTest.h"

namespace grovekeep {
namespace {

using Kind = MyMultiTransition::TransitionKind;

// Turns pages between three cameras on a headless 320x180 screen and checks which two take part
// and what the effect receives. A test starts a turn with StartTransition, may write
// controller->progress as a finger would, and steps frames so that the controller passes the value
// on to the transition. The sign picks the pair: above 0 the next camera carries the effect over
// the current one, below 0 the current camera carries it over the previous one. StopTransition
// ends the turn and leaves one camera in front.
class MyTransitionControllerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Systems::Install(engine::RenderBackend::CreateHeadless(320, 180));
        auto* go = engine::GameObject::Create("PageController");
        controller = go->AddComponent<MyTransitionController>();
        transition = go->AddComponent<MyMultiTransition>();
        transition->transitionKind = Kind::Cube;
        prev = MakeCamera("Camera - 0");
        current = MakeCamera("Camera - 1");
        next = MakeCamera("Camera - 2");
        controller->cameraPrev = prev;
        controller->cameraCurrent = current;
        controller->cameraNext = next;
        // The first frame comes after the cameras are assigned, so no per-frame code meets them as
        // null.
        StepFrames(1);
    }
    static engine::Camera* MakeCamera(const std::string& name) {
        return engine::GameObject::Create(name)->AddComponent<engine::Camera>();
    }
    // The camera carrying the effect, or nullptr.
    engine::Camera* Carrier() const {
        // A disabled effect does not count: a camera may still hold one without being the carrier.
        for (engine::Camera* c : {prev, current, next})
            for (auto* fx : c->GetComponents<engine::CameraTransition>())
                if (fx->enabled()) return c;
        return nullptr;
    }

    MyTransitionController* controller = nullptr;
    MyMultiTransition* transition = nullptr;
    engine::Camera *prev = nullptr, *current = nullptr, *next = nullptr;
};

TEST_F(MyTransitionControllerTest, TheFingerCrossingTheRestPositionSwitchesThePair) {
    // Forward, the effect input is 1 - progress, here 1 - 0.3 = 0.7; backward it is -progress, so
    // -0.2 below gives 0.2.
    controller->StartTransition(0.3f);
    StepFrames(2);
    EXPECT_EQ(Carrier(), next);
    EXPECT_EQ(transition->cameraB.get(), current);
    EXPECT_NEAR(transition->effect()->progress, 0.7f, 1e-5);
    EXPECT_FALSE(current->enabled()) << "camera B is drawn once into the snapshot";
    EXPECT_FALSE(controller->smoothList.empty());

    controller->progress = -0.2f;
    StepFrames(1);
    EXPECT_EQ(Carrier(), current);
    EXPECT_EQ(transition->cameraB.get(), prev);
    EXPECT_NEAR(transition->effect()->progress, 0.2f, 1e-5);
    EXPECT_FALSE(next->enabled());
    // The samples before the crossing are gone: only the one of this frame counts.
    EXPECT_EQ(controller->smoothList.size(), 1u);
    // The jump from 0.3 to -0.2 within one frame must not be read as a fast swipe, so the average
    // starts again from 0.
    EXPECT_FLOAT_EQ(controller->AvarageVelocity, 0);
}

TEST_F(MyTransitionControllerTest, ProgressIsUsedWithinTheTurnLimits) {
    struct Case {
        float written, used, input;
    };
    for (Case c : {Case{1.5f, 0.99f, 0.01f}, Case{-3, -0.99f, 0.99f}, Case{0.4f, 0.4f, 0.6f}}) {
        // The turn starts on the side of the written value, so the case tests the limit without a
        // change of pair.
        controller->StartTransition(c.written > 0 ? 0.1f : -0.1f);
        controller->progress = c.written;
        StepFrames(1);
        // The limited value is written back to the controller, not just passed to the effect.
        EXPECT_FLOAT_EQ(controller->progress, c.used) << c.written;
        EXPECT_NEAR(transition->effect()->progress, c.input, 1e-5) << c.written;
        controller->StopTransition();
        StepFrames(1);
    }
}

TEST_F(MyTransitionControllerTest, StoppingLeavesTheCameraThePageSettledOnInFront) {
    struct Case {
        float progress;
        engine::Camera* front;
    };
    // Past half a turn the neighbour wins, 0.6 for next and -0.6 for prev; at 0.4 either way the
    // current page comes back.
    for (Case c :
         {Case{0.6f, next}, Case{-0.6f, prev}, Case{0.4f, current}, Case{-0.4f, current}}) {
        controller->StartTransition(c.progress);
        StepFrames(1);
        controller->StopTransition();
        EXPECT_TRUE(c.front->enabled()) << c.progress;
        EXPECT_FLOAT_EQ(c.front->depth(), 1) << c.progress;
        EXPECT_FALSE(transition->IsWorking());
        // The front camera and IsWorking are right as soon as StopTransition returns; the effect's
        // removal is checked one frame later.
        StepFrames(1);
        EXPECT_EQ(Carrier(), nullptr) << "no effect stays attached";
        // In a forward turn this camera was drawn into the snapshot, so its target must be cleared
        // for it to draw to the screen again.
        EXPECT_EQ(current->targetTexture(), nullptr);
    }
}

TEST_F(MyTransitionControllerTest, AnUnsupportedCubeFallsBackToTheFold) {
    // A cube program this renderer cannot run.
    struct GpuOnly : engine::TransitionShader {
        GpuOnly() : TransitionShader(Shape::Cube) {}
        bool Supports(const engine::RenderCaps&) const override { return false; }
    };
    // Takes the place of the cube program under the same name, so the next start finds one that
    // refuses.
    engine::Shader::Register("Shaders/TransitionCube", [] { return std::make_shared<GpuOnly>(); });
    engine::LogCapture log;
    controller->StartTransition(0.2f);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "'Cube' not supported, shader not supported."));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "ERROR Transition not supported or too slow: Cube"));
    EXPECT_EQ(transition->effect()->effect, "Fold");
    EXPECT_EQ(transition->disabledPageMaxProgress, engine::Vector2(0, 0));
    EXPECT_FLOAT_EQ(transition->preferredScrollDuration, 0.8f);
    // Puts the usual programs back. The next start gives Cube without the kind being set again, so
    // the fallback does not replace the chosen kind.
    engine::TransitionShader::RegisterAll();
    controller->StartTransition(0.2f);
    EXPECT_EQ(transition->effect()->effect, "Cube");
    EXPECT_EQ(transition->disabledPageMaxProgress, engine::Vector2(0.12f, 0.12f));
}

TEST_F(MyTransitionControllerTest, KindsByNumberAndByName) {
    struct Case {
        float id;
        Kind kind;
    };
    // The fraction is dropped: 2.7 gives 2, Cube, and 4.9 gives 4, Gate. Numbers out of range give
    // PageCurl, and -0.5 must count as negative rather than be cut to 0, which is Fold.
    for (Case c :
         {Case{2.7f, Kind::Cube}, Case{0, Kind::Fold}, Case{4.9f, Kind::Gate},
          Case{5, Kind::PageCurl}, Case{-1, Kind::PageCurl}, Case{-0.5f, Kind::PageCurl}}) {
        transition->SetEffect(c.id);
        EXPECT_EQ(transition->transitionKind, c.kind) << c.id;
    }
    EXPECT_EQ(MyMultiTransition::TransitionKindToEffect(Kind::GateClose), "Gate");
    EXPECT_EQ(MyMultiTransition::TransitionKindToEffect(static_cast<Kind>(9)), "Fold");
    EXPECT_FALSE(MyMultiTransition::CheckTransition("Spiral"));
}

TEST_F(MyTransitionControllerTest, VelocityIsTheMeanOfTheRecentSamples) {
    // Frames of 1/60 s: after 0.15 s the oldest samples drop out, the two newest stay.
    for (int i = 0; i < 5; ++i) {
        controller->SmoothVelocity(10);
        StepFrames(1);
    }
    EXPECT_FLOAT_EQ(controller->SmoothVelocity(10), 10);
    // 30 frames are 0.5 s, well past the 0.15 s window. The next call then averages (10 + 10 + 40)
    // / 3 = 20.
    StepFrames(30);
    // Every stored sample is now stale; only the two newest and the new one count.
    EXPECT_FLOAT_EQ(controller->SmoothVelocity(40), 20);
    EXPECT_EQ(controller->smoothList.size(), 3u);
    controller->smoothK = 1;
    // With smoothK at 1 the earlier samples no longer weigh in, and the result is the new value
    // itself.
    EXPECT_FLOAT_EQ(controller->SmoothVelocity(7), 7);
    // At most smoothK samples are kept.
    controller->smoothK = 4;
    // No frame passes between these calls, so no sample grows old and just the count limit can
    // shorten the list.
    for (int i = 0; i < 10; ++i) controller->SmoothVelocity(1);
    EXPECT_LE(controller->smoothList.size(), 5u);
}

TEST_F(MyTransitionControllerTest, AResizedScreenGetsANewSnapshotOfItsSize) {
    controller->StartTransition(0.3f);
    StepFrames(1);
    ASSERT_TRUE(transition->renderTexture);
    EXPECT_EQ(transition->renderTexture->width(), 320);
    // Capturing starts after the first snapshot exists, so the messages below belong to the
    // resize.
    engine::LogCapture log;
    engine::Screen::SetSize(400, 300, engine::Screen::dpi());
    StepFrames(1);
    EXPECT_TRUE(log.Contains("DeleteRenderTexture()"));
    EXPECT_TRUE(log.Contains("Creating a RenderTexture 400x300."));
    // Camera B is drawn once per snapshot, so a new texture needs a new render or it would lack
    // the page.
    EXPECT_TRUE(log.Contains("GetCameraB.Render()"));
    EXPECT_EQ(transition->renderTexture->width(), 400);
}

}  // namespace
}  // namespace grovekeep
