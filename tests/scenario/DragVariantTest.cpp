// The simpler drag handler for other physics objects: it jumps to the finger (no glide),
// keeps the position frozen but lets the body turn, and throws with the finger's speed.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/input/InputSimulator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/spelling/DragHandelerUiRigidBody.h"
#include "game/spelling/MeasureUISpeed.h"
#include "tests/scenario/CardSceneFixture.h"

namespace grovekeep::testing {
namespace {

TEST_F(CardSceneTest, TheUiBodyDragJumpsToTheFingerAndIsThrown) {
    engine::Physics2D::SetGravity({0, 0});
    auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    auto* canvasGo = engine::GameObject::Create<engine::RectTransform>("Canvas");
    auto* canvas = canvasGo->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    auto* go = engine::GameObject::Create<engine::RectTransform>("Ball", canvasGo->transform());
    go->rectTransform()->SetSizeDelta({60, 60});
    go->AddComponent<engine::Image>();
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    go->AddComponent<engine::BoxCollider2D>()->SetSize({60, 60});
    go->AddComponent<MeasureUISpeed>();
    auto* drag = go->AddComponent<DragHandelerUiRigidBody>();
    StepFrames(2);

    const engine::Vector2 from = ScreenOf(go->transform()->position());
    const engine::Vector2 to{from.x + 200, from.y};
    const engine::Vector2 mid = (from + to) * 0.5f;
    engine::InputSimulator::Press(finger, from);
    for (int i = 1; i <= 10; ++i)
        engine::InputSimulator::Move(finger, from + (mid - from) * (i / 10.0f), 1.0f / 60);
    float until = engine::InputSimulator::scheduledUntil();
    while (engine::Time::unscaledTime() <= until + 0.005f) StepFrames(1);
    // Under the finger at once, held by the shared reference, the position frozen.
    EXPECT_NEAR(ScreenOf(go->transform()->position()).x, mid.x, 1.0f);
    EXPECT_EQ(DragHandelerUiRigidBody::itemBeingDragged().get(), go);
    EXPECT_EQ(body->constraints(), engine::RigidbodyConstraints2D::FreezePosition);
    // On, and let go while still moving.
    for (int i = 1; i <= 10; ++i)
        engine::InputSimulator::Move(finger, mid + (to - mid) * (i / 10.0f), 1.0f / 60);
    engine::InputSimulator::Release(finger, 1.0f / 60);
    until = engine::InputSimulator::scheduledUntil();
    while (engine::Time::unscaledTime() <= until + 0.005f) StepFrames(1);
    EXPECT_FALSE(DragHandelerUiRigidBody::itemBeingDragged());
    EXPECT_EQ(body->constraints(), engine::RigidbodyConstraints2D::None);
    // Thrown to the right with the finger's last measured speed.
    EXPECT_GT(drag->lastVelocity.x, 100.0f);
    EXPECT_GT(body->velocity().x, 100.0f);
}

}  // namespace
}  // namespace grovekeep::testing
