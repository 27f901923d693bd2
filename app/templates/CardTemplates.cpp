/*
 * Assembles the card scene's smaller objects in code: the letter dock, its spell button and two
 * sparkle effects. The dock is handed its templates as functions, so that slots, loose letters and
 * the spell button can be made later from the dock's side. All spell buttons share one animator
 * controller, and PressedFlagReset works beside it on each button to make the press repeatable.
 * The particle effects share one drawing and differ in how they are started: one runs by itself,
 * the other waits to be played.
 */
#include "app/templates/CardTemplates.h"

#include <memory>

#include "app/templates/LetterTemplates.h"
#include "app/templates/StretchedRect.h"
#include "app/templates/TileSprites.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/spelling/DockLetterController.h"
#include "game/spelling/MyAnimatedButton.h"

namespace grovekeep {

namespace {

// --- tuning ---
// The canvas height the dock's cells are drawn for: a cell never gets smaller, against the
// screen's short side, than it is there (on a tall screen the word wraps instead).
constexpr float kDesignShortSide = 1080;

struct SpellButtonLook {
    engine::Vector2 size;
    float pressedScale;
    float hideSeconds;
};
// The scale applies to the whole button: pressed, the 150-unit button shrinks to 150 * 0.88 = 132
// units.
constexpr SpellButtonLook kSpell{.size = {150, 150}, .pressedScale = 0.88f, .hideSeconds = 0.3f};
const TileDrawing kSpellDrawing{
    .fill = {1.0f, 0.83f, 0.25f, 1}, .border = {0.85f, 0.45f, 0.10f, 1}, .round = true};

struct SparkleLook {
    float rate;      // per second
    float lifetime;  // seconds
    float speed;     // canvas units per second
    float size;      // canvas units
    int maxParticles;
};
const TileDrawing kSparkleDrawing{
    .fill = {1, 1, 1, 1}, .border = {0.8f, 0.9f, 1, 0}, .borderWidth = 0.3f, .round = true};
// The rate and the longest lifetime decide how many glints are alive: about 14 * 2.2 = 31 at most,
// well under the cap of 60. Raising either far enough makes maxParticles the limit.
constexpr SparkleLook kSparkles{
    .rate = 14, .lifetime = 2.2f, .speed = 25, .size = 26, .maxParticles = 60};

// Built on the first call and shared from then on. The clips can serve every button because they
// capture none: each is given the object it has to scale.
std::shared_ptr<engine::AnimatorController> SpellButtonAnimations() {
    static std::shared_ptr<engine::AnimatorController> controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        auto scale = [](float s) {
            return [s](engine::GameObject& go) { go.transform()->SetLocalScale({s, s, 1}); };
        };
        c->AddParameter("Pressed", engine::AnimatorParameterType::Bool)
            .AddParameter("Hide", engine::AnimatorParameterType::Trigger)
            .AddState("Normal", engine::AnimationClip::Pose(scale(1)))
            .AddState("Pressed",
                      engine::AnimationClip::Curve(0.08f, engine::Ease::OutQuad,
                                                   [](engine::GameObject& go, float t) {
                                                       // Goes from 1 at t = 0 to pressedScale at t = 1;
                                                       // halfway it is 1 - 0.12 * 0.5 = 0.94.
                                                       float s = 1 + (kSpell.pressedScale - 1) * t;
                                                       go.transform()->SetLocalScale({s, s, 1});
                                                   }))
            .AddState("Released",
                      engine::AnimationClip::Curve(0.15f, engine::Ease::OutBack,
                                                   [](engine::GameObject& go, float t) {
                                                       // The way back, from 0.88 to 1. An OutBack ease runs
                                                       // past 1 before it settles, so the button swells a
                                                       // little over its full size and then rests.
                                                       float s = kSpell.pressedScale +
                                                                 (1 - kSpell.pressedScale) * t;
                                                       go.transform()->SetLocalScale({s, s, 1});
                                                   }))
            .AddState("Hide",
                      engine::AnimationClip::Curve(kSpell.hideSeconds, engine::Ease::InBack,
                                                   [](engine::GameObject& go, float t) {
                                                       // An InBack ease first dips below 0, so the button
                                                       // grows slightly before it shrinks away.
                                                       float s = 1 - t;
                                                       go.transform()->SetLocalScale({s, s, 1});
                                                   }));
        c->AddTransition({.from = "Normal",
                          .to = "Pressed",
                          .conditions = {engine::AnimatorCondition::If("Pressed")}});
        // The button presses on pointer down; it springs back once the press animation ran.
        c->AddTransition({.from = "Pressed",
                          .to = "Released",
                          .conditions = {},
                          .hasExitTime = true,
                          .exitTime = 1});
        c->AddTransition({.from = "Released",
                          .to = "Normal",
                          .conditions = {},
                          .hasExitTime = true,
                          .exitTime = 1});
        // No transition names "Hide" as its start: the button ends at scale 0 and the controller
        // does not lead it back to "Normal".
        c->AddTransition(
            {.from = "", .to = "Hide", .conditions = {engine::AnimatorCondition::If("Hide")}});
        return c;
    }();
    return controller;
}

// The button sets "Pressed" on every press and never clears it; clearing it once the
// press has played lets the next press animate again.
class PressedFlagReset : public engine::Behaviour {
public:
    // The flag has to be false before "Released" ends after 0.15 s. Still true on the return to
    // "Normal", it would meet that state's condition at once and the button would press itself
    // again.
    void LateUpdate() override {
        auto* animator = GetComponent<engine::Animator>();
        if (animator && animator->IsInState("Released")) animator->SetBool("Pressed", false);
    }
};

}  // namespace

engine::GameObject* SpellButtonTemplate(engine::Transform* parent) {
    auto* go = engine::GameObject::Create<engine::RectTransform>("SpellButton", parent);
    go->rectTransform()->SetSizeDelta(kSpell.size);
    auto* image = go->AddComponent<engine::Image>();
    image->SetSprite(TileSprite("Sprites/button_spell", kSpellDrawing));
    auto* animator = go->AddComponent<engine::Animator>();
    animator->SetController(SpellButtonAnimations());
    go->AddComponent<PressedFlagReset>();
    auto* button = go->AddComponent<MyAnimatedButton>();
    button->clickSound = engine::Resources::Load<engine::AudioClip>("Effects/click");
    return go;
}

// The emitting area is a fixed 1700 by 900 units, whatever the parent's size. Lifetime, speed and
// size are ranges, so the glints do not move in step: 1.32 to 2.2 s, 7.5 to 25 units per second,
// 10.4 to 26 units. The end colour's zero alpha lets each fade out instead of vanishing.
engine::GameObject* SparklesTemplate(engine::Transform* parent) {
    engine::GameObject* go = StretchedRect("Sparkles", parent)->gameObject();
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->looping = true;
    ps->rateOverTime = kSparkles.rate;
    ps->startLifetime = {kSparkles.lifetime * 0.6f, kSparkles.lifetime};
    ps->startSpeed = {kSparkles.speed * 0.3f, kSparkles.speed};
    ps->startSize = {kSparkles.size * 0.4f, kSparkles.size};
    ps->startRotation = {0, 45};
    ps->startColor = {1, 1, 1, 0.95f};
    ps->endColor = {0.8f, 0.9f, 1, 0};
    ps->maxParticles = kSparkles.maxParticles;
    ps->shapeScale = {1700, 900, 1};
    ps->direction = {0, 1, 0};
    ps->spreadAngle = 180;
    ps->sprite = TileSprite("", kSparkleDrawing);
    return go;
}

// Nothing shows until the owner plays it, as playOnAwake is off. All 250 particles come from the
// single burst at time 0, the steady rate being 0. They live up to 1.4 s, longer than the 1 s
// duration, so removing the object after one second would cut the last ones off.
engine::GameObject* DockSparkleBurstTemplate(engine::Transform* parent) {
    auto* go = engine::GameObject::Create<engine::RectTransform>("DockSparkles", parent);
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->looping = false;
    ps->playOnAwake = false;
    ps->duration = 1;
    ps->rateOverTime = 0;
    ps->bursts = {{.time = 0, .count = 250}};
    ps->startLifetime = {0.6f, 1.4f};
    ps->startSpeed = {60, 240};
    ps->startSize = {10, 26};
    ps->startColor = {1, 0.95f, 0.6f, 1};
    ps->endColor = {1, 1, 1, 0};
    ps->shapeScale = {1500, 150, 1};
    ps->spreadAngle = 70;
    ps->sprite = TileSprite("", kSparkleDrawing);
    return go;
}

// The dock's own anchors and size are not set here; the rectangle it centres its letters in has to
// come from elsewhere.
DockLetterController* BuildLetterDock(engine::Transform* parent, engine::Vector2 cellSize,
                                      engine::Vector2 cellSpacing, float bottomDockPadding) {
    engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>("Dock", parent);
    auto* grid = go->AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize(cellSize);
    grid->SetSpacing(cellSpacing);
    grid->childAlignment = engine::TextAnchor::MiddleCenter;
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedRowCount;
    grid->constraintCount = 1;
    go->AddComponent<engine::CanvasGroup>();
    auto* dock = go->AddComponent<DockLetterController>();
    dock->dockLetterTemplate = DockLetterTemplate;
    dock->dragLetterTemplate = DragLetterTemplate;
    dock->spellButtonTemplate = SpellButtonTemplate;
    dock->bottomDockPadding = bottomDockPadding;
    // Stored as a share and not in units, so that it holds for any canvas: a cell 135 units high
    // gives 135 / 1080 = 0.125 of the short side.
    dock->minCellShareOfShortSide = cellSize.y / kDesignShortSide;
    return dock;
}

}  // namespace grovekeep
