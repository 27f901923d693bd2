/*
 * Supplies the default look and hit test of a canvas graphic, both based on its transform's
 * rectangle. Draw takes its tint from DrawColor and passes the rectangle to DrawLocalQuad, which
 * maps it to world space.
 */
#include "engine/ui/Graphic.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

Canvas* Graphic::canvas() const {
    for (Transform* t = transform(); t; t = t->parent())
        if (auto* c = t->GetComponent<Canvas>(); c && c->enabled()) return c;
    return nullptr;
}

Color Graphic::DrawColor(float alpha) const {
    Color c = color_ * stateTint_;
    // Colour alpha 0.8, state tint alpha 0.5 and group alpha 0.5 give 0.2.
    c.a *= alpha;
    return c;
}

void Graphic::Draw(float alpha) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    const Color tint = DrawColor(alpha);
    DrawLocalQuad(nullptr, rt->rect(), {0, 0, 1, 1}, tint);
}

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
    RectTransform* rt = rectTransform();
    return rt && RectTransformUtility::RectangleContainsScreenPoint(rt, screenPoint, eventCamera);
}

void Graphic::DrawLocalQuad(Texture* texture, const Rect& local, const Rect& uv, Color tint) const {
    // Only drawing is skipped here; Raycast ignores colour, so a transparent graphic can still be
    // hit.
    if (tint.a <= 0 || local.width == 0 || local.height == 0) return;
    const Matrix4x4 m = transform()->localToWorldMatrix();
    auto world = [&](float x, float y) {
        Vector4 p = m * Vector4(x, y, 0, 1);
        return Vector2(p.x, p.y);
    };
    // Corners are mapped one by one, bottom-left, top-left, top-right, bottom-right, so a rotated
    // graphic keeps its shape.
    Graphics::DrawQuad(texture,
                       {world(local.xMin(), local.yMin()), world(local.xMin(), local.yMax()),
                        world(local.xMax(), local.yMax()), world(local.xMax(), local.yMin())},
                       uv, tint);
}

}  // namespace engine
