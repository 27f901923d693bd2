// Small parts of the letters: the tile's look per role, the righting angle, the speed
// measure, the burst's collider and the aspect fitter.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/spelling/LetterView.h"
#include "game/spelling/MakeImpulse.h"
#include "game/spelling/MakeVertical.h"
#include "game/spelling/MeasureUISpeed.h"
#include "game/spelling/MyAspectRatioFitter.h"
#include "tests/support/EngineTest.h"

namespace grovekeep {
namespace {

using engine::testing::EngineTest;
using Statuses = LetterView::Statuses;
using Highlights = LetterView::HighlightStatuses;

// Builds a tile with its image, the view and two label children, one for the normal look and one
// for the frozen look. The tests set the view's public fields directly.
class LetterViewTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* go = engine::GameObject::Create<engine::RectTransform>("Tile");
        image = go->AddComponent<engine::Image>();
        view = go->AddComponent<LetterView>();
        // Each call makes a separate sprite over the same white texture, so the tests can tell the
        // roles apart by pointer although the pictures are identical.
        auto sprite = [] { return engine::Sprite::Create(engine::Texture::white()); };
        view->dragImage = sprite();
        view->dockEmptyImage = sprite();
        view->dockFullImage = sprite();
        view->labelNormal = engine::GameObject::Create<engine::RectTransform>("N", go->transform())
                                ->AddComponent<engine::Text>();
        view->labelFrozen = engine::GameObject::Create<engine::RectTransform>("F", go->transform())
                                ->AddComponent<engine::Text>();
    }
    engine::Image* image = nullptr;
    LetterView* view = nullptr;
};

// Status and highlight are independent: status picks the sprite and the active label, highlight
// only the image colour. An empty dock is the one role that shows the frozen label.
TEST_F(LetterViewTest, RoleChoosesSpriteAndLabelHighlightChoosesTint) {
    view->SetCharacter("Ж");
    struct Case {
        Statuses status;
        bool normalLabel;
    };
    for (Case c : {Case{Statuses::Idle, true}, Case{Statuses::Dragging, true},
                   Case{Statuses::DockEmpty, false}, Case{Statuses::DockFull, true}}) {
        view->SetStatus(c.status);
        // Idle has no sprite of its own and shares the drag image with Dragging.
        const auto& expected = c.status == Statuses::DockEmpty  ? view->dockEmptyImage
                               : c.status == Statuses::DockFull ? view->dockFullImage
                                                                : view->dragImage;
        EXPECT_EQ(image->sprite(), expected);
        // The label field has to point at whichever label is active, since the pulse test reads
        // its colour through that field.
        EXPECT_EQ(view->label.get(),
                  c.normalLabel ? view->labelNormal.get() : view->labelFrozen.get());
        EXPECT_EQ(view->labelNormal->gameObject()->activeSelf(), c.normalLabel);
        EXPECT_EQ(view->labelFrozen->gameObject()->activeSelf(), !c.normalLabel);
    }
    view->SetHighlightStatus(Highlights::Highlited);
    EXPECT_EQ(image->color(), view->highlightColor);
    view->SetHighlightStatus(Highlights::Error);
    // Error is plain red, while the highlighted tint comes from the view's own field.
    EXPECT_EQ(image->color(), (engine::Color{1, 0, 0, 1}));
    view->SetHighlightStatus(Highlights::None);
    EXPECT_EQ(image->color(), (engine::Color{1, 1, 1, 1}));
}

TEST_F(LetterViewTest, ABlankHasNoBackgroundAndATransparentTintInEveryState) {
    // A single space counts as no letter. It overrides both the sprite and the tint, so an error
    // highlight must not turn a blank tile red.
    view->SetCharacter(" ");
    EXPECT_TRUE(view->IsLetterEmpty());
    for (Statuses s : {Statuses::Dragging, Statuses::DockEmpty, Statuses::DockFull}) {
        for (Highlights h : {Highlights::None, Highlights::Highlited, Highlights::Error}) {
            view->SetStatuses(s, h);
            EXPECT_EQ(image->sprite(), nullptr);
            EXPECT_EQ(image->color(), (engine::Color{0, 0, 0, 0}));
        }
    }
}

TEST_F(LetterViewTest, PulseNeedsALabelAndMoreThanAHundredthOfASecond) {
    view->SetCharacter("А");
    view->SetStatus(Statuses::Dragging);
    // The resting colour is read after the status is set, because the status decides which label
    // is the current one.
    const engine::Color rest = view->label->color();
    // A duration of exactly 0.01 is not above the threshold, so no pulse starts and the colour
    // stays put.
    view->HighlightLetter(0.01f);
    StepFrames(2);
    EXPECT_EQ(view->label->color(), rest);
    view->HighlightLetter(0.5f);
    StepFrames(6);
    // Six frames are well inside the half second, so the colour must be away from rest; the wait
    // that follows outlasts the pulse and the colour must return exactly.
    EXPECT_NE(view->label->color(), rest);
    StepSeconds(0.6f);
    EXPECT_EQ(view->label->color(), rest);
    // Without a frozen label, the character still reaches the normal one.
    engine::Destroy(view->labelFrozen->gameObject());
    // The frame lets the destruction finish before the view is used with its frozen label gone.
    StepFrames(1);
    view->SetCharacter("Б");
    EXPECT_EQ(view->labelNormal->text(), "Б");
    view->SetStatus(Statuses::DockEmpty);
    // An empty dock would normally switch to the frozen label. With that one destroyed, the normal
    // label has to stay active or the tile would show no character.
    EXPECT_TRUE(view->labelNormal->gameObject()->activeSelf());
}

TEST(MakeVerticalTest, TiltIsAFractionOfHalfATurn) {
    struct Case {
        float degrees, k;
    };
    // The angle is first brought into the half turn either side of upright, then divided by 180.
    // 270 becomes -90 and gives -0.5; 380 becomes 20 and gives 0.11. Exactly 180 gives 1 and not
    // -1, so the sign at the far end is fixed.
    for (Case c : {Case{0, 0}, Case{18, 0.1f}, Case{90, 0.5f}, Case{180, 1}, Case{270, -0.5f},
                   Case{-20, -20 / 180.0f}, Case{380, 20 / 180.0f}}) {
        EXPECT_NEAR(MakeVertical::TiltOf(c.degrees), c.k, 1e-5) << c.degrees;
    }
}

class MeasureSpeedTest : public EngineTest {};

// Each sample is the distance moved since the previous physics step divided by the step of 0.02 s,
// and the velocity is the mean of the last samples, as many as the smoothing value says.
TEST_F(MeasureSpeedTest, VelocityIsTheMeanOfTheLastSamples) {
    auto* go = engine::GameObject::Create<engine::RectTransform>("Letter");
    auto* speed = go->AddComponent<MeasureUISpeed>();
    speed->smoothing = 2;
    StepFrames(1);
    // One physics step per 1/60 s frame is not guaranteed; move between steps directly.
    speed->FixedUpdate();
    go->transform()->SetPosition({2, 0, 0});
    speed->FixedUpdate();
    EXPECT_NEAR(speed->velocity.x, 2 / 0.02f / 2, 1e-3);  // mean of 0 and 100
    go->transform()->SetPosition({4, 0, 0});
    speed->FixedUpdate();
    // Another 2 units give 100 again. The window now holds 100 and 100, the zero having dropped
    // out.
    EXPECT_NEAR(speed->velocity.x, 100, 1e-3);
    speed->smoothing = 1;
    go->transform()->SetPosition({10, 0, 0});
    speed->FixedUpdate();
    // With a window of one the older samples no longer count: 6 units / 0.02 s = 300.
    EXPECT_NEAR(speed->velocity.x, 300, 1e-3);
}

class BurstTest : public EngineTest {};

// The collider shrinks to 10x10 for a burst. A second burst that starts while it is small must
// neither take 10x10 for the size to restore nor let the first burst's timer end the shrinking
// early.
TEST_F(BurstTest, TheColliderGetsItsOwnSizeBackOneSecondAfterTheLastOfOverlappingBursts) {
    auto* go = engine::GameObject::Create<engine::RectTransform>("Letter");
    go->AddComponent<engine::Rigidbody2D>();
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    box->SetSize({140, 140});
    auto* impulse = go->AddComponent<MakeImpulse>();
    StepFrames(1);
    // A letter refused half a second after its first burst is thrown again while small.
    impulse->Impulse(0);
    StepSeconds(0.5f);
    EXPECT_EQ(box->size(), (engine::Vector2{10, 10}));
    impulse->Impulse(0);
    StepSeconds(0.7f);
    // This is 1.2 s after the first burst and 0.7 s after the second. The first one's second is
    // over, yet the collider must stay small.
    EXPECT_EQ(box->size(), (engine::Vector2{10, 10}));  // the second burst is still on
    StepSeconds(0.5f);
    // At 1.2 s after the second burst the original size is back.
    EXPECT_EQ(box->size(), (engine::Vector2{140, 140}));
}

class FitterTest : public EngineTest {
protected:
    // Returns a fitter under a parent of fixed size and keeps its rect in rt for the checks. The
    // mode is left at its default, which the test below relies on being the covering one.
    MyAspectRatioFitter* MakeFitter(engine::Vector2 parentSize) {
        auto* parentGo = engine::GameObject::Create<engine::RectTransform>("Parent");
        parentGo->rectTransform()->SetSizeDelta(parentSize);
        auto* go =
            engine::GameObject::Create<engine::RectTransform>("Picture", parentGo->transform());
        rt = go->rectTransform();
        return go->AddComponent<MyAspectRatioFitter>();
    }
    engine::RectTransform* rt = nullptr;
};

TEST_F(FitterTest, EnvelopeCoversTheParentAndShiftsTowardsThePointOfInterest) {
    auto* fitter = MakeFitter({1000, 1000});
    fitter->SetAspectRatio(3);  // 3000 x 1000: 1000 overhang on each side
    EXPECT_NEAR(rt->rect().width, 3000, 0.01);
    EXPECT_NEAR(rt->rect().height, 1000, 0.01);
    // The centre is given in half sizes from the middle: 0.5 * 1500 = 750, and the picture moves
    // the opposite way to bring that point towards the parent's centre.
    fitter->SetImageCenter({0.5f, 0});
    // A quarter of the width to the left.
    EXPECT_NEAR(rt->anchoredPosition().x, -750, 0.01);
    fitter->SetImageCenter({-0.25f, 0});
    EXPECT_NEAR(rt->anchoredPosition().x, 375, 0.01);
    // Never further than the overhang allows.
    fitter->SetImageCenter({1, 0});
    // Unclamped, the shift would be 1500. It stops at (3000 - 1000) / 2 = 1000, where the
    // picture's edge meets the parent's edge.
    EXPECT_NEAR(rt->anchoredPosition().x, -1000, 0.01);
    fitter->SetAspectMode(MyAspectRatioFitter::AspectMode::FitInParent);
    EXPECT_NEAR(rt->rect().width, 1000, 0.01);
    // Fitting inside reverses the choice of side: the width is now the limit, and the height
    // follows as 1000 / 3.
    EXPECT_NEAR(rt->rect().height, 1000 / 3.0f, 0.01);
}

}  // namespace
}  // namespace grovekeep
