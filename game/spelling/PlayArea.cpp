#include "game/spelling/PlayArea.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/content/MyUtils.h"
#include "game/spelling/DragLetterHandler.h"

namespace grovekeep {

void PlayArea::Start() {
    Fit();
}

void PlayArea::LateUpdate() {
    Fit();
}

void PlayArea::Fit() {
    auto* rt = rectTransform();
    if (!rt) return;
    engine::Vector2 size = rt->rect().size();
    float scale = MyUtils::GetParentCanvasScaleFactor(gameObject());
    if (size == fittedSize_ && scale == fittedScale_) return;
    fittedSize_ = size;
    fittedScale_ = scale;
    // A new size puts letters left outside it back at once, before anything is drawn.
    if (lettersParent) {
        engine::Transform* parent = lettersParent.get();
        for (int i = 0; i < parent->childCount(); ++i) {
            engine::Transform* letter = parent->GetChild(i);
            auto* body = letter->GetComponent<engine::Rigidbody2D>();
            auto* drag = letter->GetComponent<DragLetterHandler>();
            if (body && drag && drag->enabled() && !drag->itemBeingDragged && !body->IsDestroying())
                KeepInside(*letter, *body);
        }
    }
    // Gravity is authored in canvas units, so letters fly alike on every screen size.
    engine::Physics2D::SetGravity({0, -gravity * scale});
    const float t = wallThickness;
    const float w = size.x, h = size.y;
    auto place = [](engine::BoxCollider2D* box, engine::Vector2 pos, engine::Vector2 boxSize) {
        if (!box) return;
        box->rectTransform()->SetAnchoredPosition(pos);
        box->SetSize(boxSize);
    };
    place(floor.get(), {0, -h * 0.5f - t * 0.5f}, {w + 2 * t, t});
    place(ceiling.get(), {0, h * 0.5f + t * 0.5f}, {w + 2 * t, t});
    place(leftWall.get(), {-w * 0.5f - t * 0.5f, 0}, {t, h + 2 * t});
    place(rightWall.get(), {w * 0.5f + t * 0.5f, 0}, {t, h + 2 * t});
}

void PlayArea::KeepInside(engine::Transform& letter, engine::Rigidbody2D& body) {
    // A resize to an extreme size (a canvas a hundred times smaller, then back) can carry a
    // letter through a wall in one step; outside it would lie out of reach for good.
    auto* parent = dynamic_cast<engine::RectTransform*>(letter.parent());
    if (!parent) return;
    const engine::Vector2 half = parent->rect().size() * 0.5f;
    const engine::Vector3 p = letter.localPosition();
    const engine::Vector3 inside{std::clamp(p.x, -half.x, half.x), std::clamp(p.y, -half.y, half.y),
                                 p.z};
    if (inside == p) return;
    letter.SetLocalPosition(inside);
    body.SetVelocity({0, 0});
}

void PlayArea::FixedUpdate() {
    if (!dock || !lettersParent) return;
    const float scale = MyUtils::GetParentCanvasScaleFactor(gameObject());
    const float shelfY = dock->GetWorldCorners()[1].y + shelfGap * scale;
    if (shelf) {
        // Its top at shelfY, in this area's units (a wall's thickness below it).
        auto* box = shelf->rectTransform();
        const engine::Vector3 top = transform()->InverseTransformPoint({0, shelfY, 0});
        const engine::Vector2 size{fittedSize_.x + 2 * wallThickness, wallThickness};
        if (box->anchoredPosition().y != top.y - wallThickness * 0.5f)
            box->SetAnchoredPosition({0, top.y - wallThickness * 0.5f});
        if (shelf->size() != size) shelf->SetSize(size);
    }
    // Letters that have risen above the shelf once and then lie or fall below it (let go
    // over the slots) are lifted back over it; letters below it that never rose (just made,
    // or flung up) pass. A letter lying on the shelf sinks into it by less than the margin.
    const float margin = kShelfMargin * scale;
    engine::Transform* parent = lettersParent.get();
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::Transform* letter = parent->GetChild(i);
        auto* body = letter->GetComponent<engine::Rigidbody2D>();
        auto* drag = letter->GetComponent<DragLetterHandler>();
        auto* rt = letter->rectTransform();
        if (!body || !drag || !drag->enabled() || drag->itemBeingDragged || !rt ||
            body->IsDestroying())
            continue;
        KeepInside(*letter, *body);
        auto corners = rt->GetWorldCorners();
        float bottom =
            std::min(std::min(corners[0].y, corners[1].y), std::min(corners[2].y, corners[3].y));
        int id = letter->gameObject()->instanceId();
        if (bottom >= shelfY - margin) {
            risen_.insert(id);
            continue;
        }
        engine::Vector2 v = body->velocity();
        if (!risen_.contains(id) || v.y > 0) continue;
        // Enough upwards to clear the shelf within this step, and some friction sideways.
        const float dt = engine::Time::fixedDeltaTime();
        const float g = std::abs(engine::Physics2D::gravity().y) * body->gravityScale();
        body->SetVelocity({v.x * shelfFriction, (shelfY - bottom + margin) / dt + g * dt});
    }
}

}  // namespace grovekeep
