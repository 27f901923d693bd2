/*
 * Runs UI tweens frame by frame on real objects and checks their values midway, at the end, and
 * after a target is destroyed.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::EngineTest;

class UITweensTest : public EngineTest {};

// The dock slides and fades; a letter's label changes colour.
TEST_F(UITweensTest, ShortcutsMoveFadeAndColour) {
    GameObject* go = GameObject::Create<RectTransform>("Dock");
    auto* rt = go->rectTransform();
    auto* group = go->AddComponent<CanvasGroup>();
    auto* label = GameObject::Create<RectTransform>("Label", rt)->AddComponent<Graphic>();
    label->SetColor(Color{1, 1, 1, 1});
    // Read before the tween starts, so the midpoint check below holds whatever size a new rect
    // begins with.
    const Vector2 size0 = rt->sizeDelta();

    // Linear easing makes the halfway value a plain average: 0 to -300 gives -150.
    DOAnchorPos(rt, Vector2(0, -300), 0.5f).SetEase(Ease::Linear);
    DOSizeDelta(rt, Vector2(400, 100), 0.5f).SetEase(Ease::Linear);
    DOFade(group, 0.f, 0.5f).SetEase(Ease::Linear);
    DOColor(label, Color{1, 0, 0, 1}, 0.5f).SetEase(Ease::Linear);
    // This first step adds no progress: the 15 frames after it land exactly on half of the 0.5 s,
    // and 15 more finish it.
    Engine::Step();
    Engine::RunFrames(15);
    EXPECT_NEAR(rt->anchoredPosition().y, -150.f, 1e-2f);
    EXPECT_NEAR(rt->sizeDelta().x, (size0.x + 400) / 2, 1e-2f);
    EXPECT_NEAR(group->alpha(), 0.5f, 1e-3f);
    EXPECT_NEAR(label->color().g, 0.5f, 1e-3f);
    Engine::RunFrames(15);
    EXPECT_EQ(rt->anchoredPosition(), Vector2(0, -300));
    EXPECT_EQ(rt->sizeDelta(), Vector2(400, 100));
    EXPECT_EQ(group->alpha(), 0.f);
    EXPECT_EQ(label->color(), (Color{1, 0, 0, 1}));

    DOFade(label, 0.25f, 0.5f);  // alpha only: the colour stays red
    // One frame to start and 30 to run; only the end value is checked, so no ease is set.
    Engine::RunFrames(31);
    EXPECT_EQ(label->color(), (Color{1, 0, 0, 0.25f}));
}

TEST_F(UITweensTest, TweenOfADestroyedGraphicStops) {
    auto* label = GameObject::Create<RectTransform>("Label")->AddComponent<Graphic>();
    Tween fade = DOFade(label, 0.f, 1.f);
    Engine::RunFrames(10);
    Destroy(label->gameObject());
    // Twelve frames in all fall well short of the 1 s fade, so it ends here through the
    // destruction, not by completing.
    Engine::RunFrames(2);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace
}  // namespace engine
