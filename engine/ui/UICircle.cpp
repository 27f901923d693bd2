/*
 * Draws a disc, ring or arc as a strip of quads between an outer and an inner radius, and
 * hit-tests by distance from the centre. Draw and Raycast each work out the two radii with the
 * same formulas, so a change to one belongs in the other.
 */
#include "engine/ui/UICircle.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Graphics.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

void UICircle::Draw(float alpha) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    const Rect r = rt->rect();
    const float outer = std::min(r.width, r.height) * 0.5f;
    // A disc is a ring whose inner radius is 0; a thickness beyond the outer radius gives the
    // same.
    const float inner = thickness > 0 ? std::max(0.f, outer - thickness) : 0.f;
    const float fill = std::clamp(fillPercent, 0.f, 1.f);
    // The step count shrinks with the arc to keep its smoothness: 64 segments at a fill of 0.25
    // make 16 steps.
    const int steps = std::max(3, static_cast<int>(std::ceil(std::max(3, segments) * fill)));
    if (outer <= 0 || fill <= 0) return;
    const Color tint = DrawColor(alpha);
    const Matrix4x4 m = transform()->localToWorldMatrix();
    const Vector2 c = r.center();
    // Sine for x and cosine for y put angle 0 at the top.
    auto world = [&](float radius, float angle) {
        // Clockwise from the top, as a clock hand goes.
        Vector4 p =
            m * Vector4(c.x + radius * std::sin(angle), c.y + radius * std::cos(angle), 0, 1);
        return Vertex{{p.x, p.y}, tint, {0.5f, 0.5f}};
    };
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    vertices.reserve(static_cast<size_t>(steps + 1) * 2);
    const float sweep = fill * 2.f * 3.14159265f;
    // Runs to steps inclusive, so a full circle ends on a second pair at the top and closes
    // without wrapping indices.
    for (int i = 0; i <= steps; ++i) {
        float angle = sweep * static_cast<float>(i) / static_cast<float>(steps);
        vertices.push_back(world(outer, angle));
        vertices.push_back(world(inner, angle));
    }
    for (int i = 0; i < steps; ++i) {
        // Even vertices are outer and odd ones inner: step 1 yields triangles 2, 3, 4 and 3, 5, 4.
        int a = 2 * i;
        indices.insert(indices.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
    }
    Graphics::DrawMesh(nullptr, vertices, indices);
}

bool UICircle::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
    RectTransform* rt = rectTransform();
    Vector2 local;
    if (!rt || !RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, screenPoint,
                                                                         eventCamera, local))
        return false;
    const Rect r = rt->rect();
    const float outer = std::min(r.width, r.height) * 0.5f;
    const float inner = thickness > 0 ? std::max(0.f, outer - thickness) : 0.f;
    const float d = glm::length(local - r.center());
    return d <= outer && d >= inner;
}

}  // namespace engine
