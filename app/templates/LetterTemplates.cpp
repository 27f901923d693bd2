/*
 * Builds the two letter tiles, the dock's slot and the loose letter, on one shared base. MakeTile
 * creates the image, both labels and the LetterView that holds them together with the three tile
 * sprites; the dock tile then only gains its DockLetter, while the loose letter gains a physics
 * body, a collider and the components for dragging, bursting and turning upright. Their tuning is
 * copied from the constants at the top when a tile is built, so a changed value reaches newly
 * built tiles only.
 */
#include "app/templates/LetterTemplates.h"

#include "app/templates/StretchedRect.h"
#include "app/templates/TileSprites.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/spelling/DockLetter.h"
#include "game/spelling/DragLetterHandler.h"
#include "game/spelling/LetterView.h"
#include "game/spelling/MakeImpulse.h"
#include "game/spelling/MakeVertical.h"
#include "game/spelling/MeasureUISpeed.h"

namespace grovekeep {

namespace {

// --- tuning ---
struct TileLook {
    engine::Vector2 size;  // canvas units; the dock's grid cell has the same size
    int fontSize;
    engine::Color normalText;
    engine::Color frozenText;
    engine::FontStyle frozenStyle;
    int frozenFontSize;
};
constexpr TileLook kTile{
    .size = {150, 150},
    .fontSize = 104,
    .normalText = {0.18f, 0.13f, 0.36f, 1},     // dark plum on the warm tiles
    .frozenText = {0.42f, 0.60f, 0.86f, 0.9f},  // ice blue, italic, on the icy slot
    .frozenStyle = engine::FontStyle::Italic,
    .frozenFontSize = 92,
};

const TileDrawing kDragDrawing{.fill = {1.0f, 0.95f, 0.80f, 1}, .border = {0.93f, 0.62f, 0.20f, 1}};
// The fill is a little over half opaque, so the background shows through an empty slot; the other
// two drawings have solid fills.
const TileDrawing kEmptyDrawing{
    .fill = {0.86f, 0.93f, 1.0f, 0.55f}, .border = {0.55f, 0.74f, 0.95f, 0.9f}, .frost = true};
const TileDrawing kFullDrawing{.fill = {0.88f, 1.0f, 0.86f, 1}, .border = {0.30f, 0.68f, 0.32f, 1}};

struct LoosePhysics {
    float mass;
    float drag;         // per second
    float angularDrag;  // per second
    float friction;
    float bounciness;
    engine::Vector2 colliderSize;  // canvas units
};
// The drag values damp exponentially: after one second a loose letter keeps about 70 % of its
// speed but only about 2 % of its spin. The collider is 10 units smaller than the 150-unit tile, 5
// on each side, so touching letters overlap slightly at their drawn edges.
constexpr LoosePhysics kPhysics{.mass = 1,
                                .drag = 0.35f,
                                .angularDrag = 4,
                                .friction = 0.5f,
                                .bounciness = 0.15f,
                                .colliderSize = {140, 140}};

// Bursts sized for a 1080-unit-high canvas: letters rise up to about two thirds of it.
struct BurstTuning {
    engine::Vector2 rangeVelocityX;  // canvas units per second
    engine::Vector2 rangeVelocityY;
    float impulceColliderSize;
    float restoreColliderDelay;  // seconds
};
// Each vector holds a minimum in x and a maximum in y. The sideways range is symmetric and the
// vertical one wholly positive, so a letter can leave to either side but never downwards; the
// flattest launch, 1500 across and 1500 up, is at 45 degrees.
constexpr BurstTuning kBurst{.rangeVelocityX = {-1500, 1500},
                             .rangeVelocityY = {1500, 2200},
                             .impulceColliderSize = 10,
                             .restoreColliderDelay = 1};

struct RightingTuning {
    float rotationMaxForce;  // angular impulse per frame at upside down (kg·unit²/s)
    float deadAngleK;
};
// The effect depends on the body: a uniform 140 by 140 box of mass 1 has an inertia of (140² +
// 140²) / 12, about 3267, so an impulse of 4000 changes its spin by about 1.2 rad/s. Retune this
// after changing the mass or the collider size.
constexpr RightingTuning kRighting{.rotationMaxForce = 4000, .deadAngleK = 0.1f};

// The label covers the whole tile and is centred on it, so labels of different font sizes share
// the same middle.
engine::Text* AddLabel(engine::GameObject* tile, const char* name, engine::Color color, int size,
                       engine::FontStyle style) {
    auto* text = StretchedRect(name, tile->transform())->gameObject()->AddComponent<engine::Text>();
    text->SetFontSize(size);
    text->SetFontStyle(style);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    // A glyph wider than the tile runs over its edge instead of being wrapped out of place.
    text->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    text->SetColor(color);
    // The label takes no pointer hits itself, leaving them to the tile behind it.
    text->SetRaycastTarget(false);
    return text;
}

engine::GameObject* MakeTile(const char* name, engine::Transform* parent) {
    auto* go = engine::GameObject::Create<engine::RectTransform>(name, parent);
    go->rectTransform()->SetSizeDelta(kTile.size);
    auto* image = go->AddComponent<engine::Image>();
    // Slicing keeps the sprite's corners and border at their own thickness when it is stretched to
    // the tile's size.
    image->SetType(engine::Image::Type::Sliced);
    auto* view = go->AddComponent<LetterView>();
    view->labelNormal =
        AddLabel(go, "Label", kTile.normalText, kTile.fontSize, engine::FontStyle::Bold);
    view->labelFrozen =
        AddLabel(go, "LabelFrozen", kTile.frozenText, kTile.frozenFontSize, kTile.frozenStyle);
    view->label = view->labelNormal;
    view->dragImage = TileSprite("Sprites/letter_drag", kDragDrawing);
    view->dockEmptyImage = TileSprite("Sprites/letter_empty", kEmptyDrawing);
    view->dockFullImage = TileSprite("Sprites/letter_full", kFullDrawing);
    view->image = image;
    // Comes last, once the labels, sprites and image are assigned, so the view is complete when
    // its status is set. Dock tiles pass through here too and therefore also start as Dragging.
    view->SetStatuses(LetterView::Statuses::Dragging, LetterView::HighlightStatuses::None);
    return go;
}

}  // namespace

engine::GameObject* DockLetterTemplate(engine::Transform* parent) {
    engine::GameObject* go = MakeTile("DockLetter", parent);
    go->AddComponent<DockLetter>();
    return go;
}

engine::GameObject* DragLetterTemplate(engine::Transform* parent) {
    engine::GameObject* go = MakeTile("DragLetter", parent);
    auto* body = go->AddComponent<engine::Rigidbody2D>();
    // Dynamic, so that gravity, impulses and collisions move the letter.
    body->SetBodyType(engine::RigidbodyType2D::Dynamic);
    body->SetMass(kPhysics.mass);
    body->SetDrag(kPhysics.drag);
    body->SetAngularDrag(kPhysics.angularDrag);
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    box->SetSize(kPhysics.colliderSize);
    box->SetFriction(kPhysics.friction);
    box->SetBounciness(kPhysics.bounciness);
    go->AddComponent<DragLetterHandler>();
    go->AddComponent<MeasureUISpeed>();
    auto* impulse = go->AddComponent<MakeImpulse>();
    impulse->rangeVelocityX = kBurst.rangeVelocityX;
    impulse->rangeVelocityY = kBurst.rangeVelocityY;
    impulse->impulceColliderSize = kBurst.impulceColliderSize;
    impulse->restoreColliderDelay = kBurst.restoreColliderDelay;
    impulse->impulseSound = engine::Resources::Load<engine::AudioClip>("Effects/letterBurst");
    auto* righting = go->AddComponent<MakeVertical>();
    righting->rotationMaxForce = kRighting.rotationMaxForce;
    righting->deadAngleK = kRighting.deadAngleK;
    return go;
}

}  // namespace grovekeep
