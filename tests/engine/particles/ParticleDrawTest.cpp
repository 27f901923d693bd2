#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/HeadlessTest.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

using testing::ColorNear;
using testing::HeadlessTest;

class ParticleDrawTest : public HeadlessTest {};

// Sparkles draw as quads of their canvas, at their object, in their colour and size.
TEST_F(ParticleDrawTest, ParticlesDrawOnTheirCanvas) {
    Canvas* canvas = MakeCanvas();
    RectTransform* area = MakeRect("Area", canvas->transform(), {200, 100, 100, 100});
    GameObject* go = GameObject::Create<RectTransform>("Sparkles", area);
    go->transform()->SetLocalPosition(Vector3(50, 50, 0));
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->Stop(true);
    ps->rateOverTime = 0;
    ps->bursts = {{0.f, 1}};
    ps->shapeScale = Vector3(0, 0, 0);  // born at the object's origin
    ps->startSpeed = 0;
    ps->startSize = 20;
    ps->startLifetime = 10;
    ps->startColor = Color{1, 0, 0, 1};
    ps->endColor = Color{1, 0, 0, 1};
    ps->Play();
    Engine::Step();
    ASSERT_EQ(ps->particleCount(), 1);
    const Color red{1, 0, 0, 1};
    EXPECT_TRUE(ColorNear(ScreenPixel(250, 150), red));
    EXPECT_TRUE(ColorNear(ScreenPixel(258, 142), red));
    EXPECT_FALSE(ColorNear(ScreenPixel(265, 150), red));  // outside its 20-unit quad
    ps->Stop(true);
    Engine::Step();
    EXPECT_FALSE(ColorNear(ScreenPixel(250, 150), red));
}

// A sparkle shows its sprite, and only the sprite's part of a shared texture.
TEST_F(ParticleDrawTest, ParticlesDrawWithTheirSprite) {
    Canvas* canvas = MakeCanvas();
    RectTransform* area = MakeRect("Area", canvas->transform(), {0, 0, 640, 480});
    GameObject* go = GameObject::Create<RectTransform>("Sparkles", area);
    go->transform()->SetLocalPosition(Vector3(300, 200, 0));
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->Stop(true);
    ps->rateOverTime = 0;
    ps->bursts = {{0.f, 1}};
    ps->shapeScale = Vector3(0, 0, 0);
    ps->startSpeed = 0;
    ps->startSize = 40;
    ps->startLifetime = 10;
    ps->startColor = Color::white();
    ps->endColor = Color::white();
    // A 2 x 1 sheet, red then green; the sprite is its right (green) pixel.
    auto sheet = Texture::FromPixels(2, 1, {255, 0, 0, 255, 0, 255, 0, 255});
    sheet->SetFilterMode(FilterMode::Point);
    ps->sprite = Sprite::Create(sheet, {1, 0, 1, 1}, {0.5f, 0.5f}, {0, 0, 0, 0});
    ps->Play();
    Engine::Step();
    ASSERT_EQ(ps->particleCount(), 1);
    for (Vector2 at : {Vector2(285, 185), Vector2(300, 200), Vector2(315, 215)}) {
        SCOPED_TRACE(::testing::Message() << at.x << "," << at.y);
        EXPECT_TRUE(
            ColorNear(ScreenPixel(static_cast<int>(at.x), static_cast<int>(at.y)), Color::green()));
    }
}

}  // namespace
}  // namespace engine
