/*
 * Builds a scene that puts the engine's UI pieces side by side on one camera-space canvas.
 * MakeRect and MakeLabel do the placing, Gradient is used when the picture fails to load, and the
 * builder puts them together. The camera comes before the canvas, which has to be given it, and
 * the draggable box comes last so that it is drawn on top. After building, DemoDraggable is the
 * part with behaviour of its own here: pointer events move the box, and its canvas group is
 * switched at both ends of a drag.
 */
#include "app/UiDemoScene.h"

#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/EventHandlers.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"

namespace grovekeep {

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

// Tuning of the scene, canvas units on a 1280 x 720 reference canvas.
constexpr Vector2 kReference{1280, 720};
constexpr Vector2 kTileSize{96, 96};
constexpr Vector2 kTileSpacing{12, 12};
const Color kBackground = Color::FromBytes(236, 244, 250);
const Color kBoxColor = Color::FromBytes(255, 170, 40);
const char* const kTileLetters[] = {"А", "Б", "В", "Ґ", "Є", "І", "Ї", "Я"};

// Follows the pointer while dragged; lets hits through meanwhile so drops reach what is under it.
class DemoDraggable : public engine::Behaviour,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler {
public:
    // Keeps the distance from the pointer to the box's position, so the box does not jump to the
    // pointer. With the box at x 100 and the pointer at x 90 the offset is 10, and OnDrag adds it
    // back. If the point cannot be projected, the offset stays as it was.
    void OnBeginDrag(engine::PointerEventData& e) override {
        engine::Log::Info("Demo: drag begins at ({:.0f}, {:.0f})", e.position.x, e.position.y);
        auto* rt = rectTransform();
        engine::Vector3 world;
        if (engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(
                rt, e.position, e.pressEventCamera.get(), world))
            grabOffset_ = transform()->position() - world;
        group()->SetBlocksRaycasts(false);
    }
    // Uses the same projection as OnBeginDrag, so the two world points are comparable; when it
    // fails, the box stays where it is for this event.
    void OnDrag(engine::PointerEventData& e) override {
        auto* rt = rectTransform();
        engine::Vector3 world;
        if (engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(
                rt, e.position, e.pressEventCamera.get(), world))
            transform()->SetPosition(world + grabOffset_);
    }
    void OnEndDrag(engine::PointerEventData& e) override {
        engine::Log::Info("Demo: drag ends at ({:.0f}, {:.0f})", e.position.x, e.position.y);
        group()->SetBlocksRaycasts(true);
    }

private:
    // Adds the canvas group on first use, so the box needs no set-up before its first drag.
    engine::CanvasGroup* group() {
        auto* g = GetComponent<engine::CanvasGroup>();
        return g ? g : gameObject()->AddComponent<engine::CanvasGroup>();
    }
    engine::Vector3 grabOffset_{0, 0, 0};
};

// Both anchors are the same point, so the size delta is the real size and the position is an
// offset from that point. The raw image, anchored top left at (250, -210) and 400 x 300 about its
// centre, covers x 50 to 450 and 60 to 360 below the top.
RectTransform* MakeRect(const std::string& name, engine::Transform* parent, Vector2 anchor,
                        Vector2 position, Vector2 size) {
    auto* rt = GameObject::Create<RectTransform>(name, parent)->rectTransform();
    rt->SetAnchors(anchor, anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

// Labels are not raycast targets, so a press on a caption lands on the graphic behind it, such as
// the draggable box.
engine::Text* MakeLabel(const std::string& name, engine::Transform* parent, Vector2 anchor,
                        Vector2 position, Vector2 size, const std::string& text, int fontSize,
                        Color color) {
    auto* label =
        MakeRect(name, parent, anchor, position, size)->gameObject()->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    return label;
}

// A vertical gradient, for when the content pack has no picture to show.
std::shared_ptr<engine::Texture> Gradient() {
    std::vector<std::uint8_t> rgba(64 * 64 * 4);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            std::uint8_t* p = &rgba[static_cast<size_t>(y * 64 + x) * 4];
            // Red climbs with the row from 60 to 249 and green with the column from 120 to 183, so
            // neither cast wraps past 255.
            p[0] = static_cast<std::uint8_t>(60 + y * 3);
            p[1] = static_cast<std::uint8_t>(120 + x);
            p[2] = 200;
            p[3] = 255;
        }
    return engine::Texture::FromPixels(64, 64, rgba);
}

}  // namespace

void BuildUiDemoScene(engine::Scene&) {
    GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    auto* camera = GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    camera->gameObject()->SetTag("MainCamera");
    camera->SetBackgroundColor(kBackground);

    GameObject* canvasObject = GameObject::Create<RectTransform>("Canvas");
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
    scaler->referenceResolution = kReference;
    scaler->matchWidthOrHeight = 0.5f;
    engine::Transform* root = canvasObject->transform();

    // A picture of the content pack through a raw image (the frosted view shows cards so).
    auto photo = engine::Resources::Load<engine::Texture>("Images/hedgehog");
    auto* raw = MakeRect("RawImage", root, {0, 1}, {250, -210}, {400, 300})
                    ->gameObject()
                    ->AddComponent<engine::RawImage>();
    raw->SetTexture(photo ? photo : Gradient());

    // A sliced sprite behind the caption: the letter-tile background stretched to a panel.
    auto tile = engine::Resources::Load<engine::Sprite>("Sprites/letter_drag");
    RectTransform* panel = MakeRect("Panel", root, {1, 1}, {-330, -120}, {560, 170});
    auto* panelImage = panel->gameObject()->AddComponent<engine::Image>();
    panelImage->SetSprite(tile);
    panelImage->SetType(engine::Image::Type::Sliced);
    panelImage->SetRaycastTarget(false);
    MakeLabel("Russian", panel, {0.5f, 0.5f}, {0, 35}, {520, 60}, "Ёжик читает буквы", 40,
              Color::FromBytes(30, 40, 80));
    MakeLabel("Ukrainian", panel, {0.5f, 0.5f}, {0, -35}, {520, 60}, "Ґава, Єнот, Іжак, Їжачок", 40,
              Color::FromBytes(20, 90, 40));

    // The same sprite as a simple image.
    auto* image = MakeRect("Image", root, {1, 1}, {-120, -320}, {140, 140})
                      ->gameObject()
                      ->AddComponent<engine::Image>();
    image->SetSprite(tile);
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);

    // A grid of letter tiles.
    RectTransform* grid =
        MakeRect("Grid", root, {0.5f, 0}, {0, 150}, {4 * (kTileSize.x + kTileSpacing.x), 220});
    // The grid is 4 * (96 + 12) = 432 wide: four tiles need 4 * 96 + 3 * 12 = 420 and five would
    // need 528, so the eight letters wrap into two rows, 204 of the 220 units high.
    auto* layout = grid->gameObject()->AddComponent<engine::GridLayoutGroup>();
    layout->SetCellSize(kTileSize);
    layout->SetSpacing(kTileSpacing);
    layout->childAlignment = engine::TextAnchor::MiddleCenter;
    for (const char* letter : kTileLetters) {
        // Anchor and position are placeholders: the grid layout places its children.
        RectTransform* cell =
            MakeRect(std::string("Tile ") + letter, grid, {0.5f, 0.5f}, {0, 0}, kTileSize);
        auto* background = cell->gameObject()->AddComponent<engine::Image>();
        background->SetSprite(tile);
        background->SetType(engine::Image::Type::Sliced);
        MakeLabel("Letter", cell, {0.5f, 0.5f}, {0, 0}, kTileSize, letter, 56,
                  Color::FromBytes(40, 40, 40));
    }

    // The draggable box, last: it lies over everything.
    RectTransform* box = MakeRect("Draggable Box", root, {0, 0}, {160, 140}, {160, 120});
    // With no sprite set the image is a plain coloured rectangle, and it is also what the pointer
    // hits to start a drag.
    box->gameObject()->AddComponent<engine::Image>()->SetColor(kBoxColor);
    MakeLabel("Caption", box, {0.5f, 0.5f}, {0, 0}, {150, 110}, "Тяни!", 36, Color::white());
    box->gameObject()->AddComponent<DemoDraggable>();
    engine::Log::Info("Demo: UI scene built");
}

}  // namespace grovekeep
