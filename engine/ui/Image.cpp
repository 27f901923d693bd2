#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !sprite_) return;
    Rect s = sprite_->rect();
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, s.width);
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, s.height);
}

Rect Image::DrawnRect() const {
    RectTransform* rt = rectTransform();
    if (!rt) return {};
    Rect r = rt->rect();
    if (!preserveAspect_ || !sprite_ || sprite_->rect().height <= 0 || r.height <= 0) return r;
    float spriteAspect = sprite_->rect().width / sprite_->rect().height;
    float rectAspect = r.width / r.height;
    Vector2 pivot = rt->pivot();
    if (spriteAspect > rectAspect) {
        float h = r.width / spriteAspect;
        return {r.x, r.y + (r.height - h) * pivot.y, r.width, h};
    }
    float w = r.height * spriteAspect;
    return {r.x + (r.width - w) * pivot.x, r.y, w, r.height};
}

void Image::Draw(float alpha) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Color tint = color();
    tint.a *= alpha;
    if (!sprite_) {
        DrawLocalQuad(nullptr, rt->rect(), {0, 0, 1, 1}, tint);
        return;
    }
    if (type_ == Type::Sliced && sprite_->hasBorder()) {
        DrawSliced(rt->rect(), tint);
        return;
    }
    DrawLocalQuad(sprite_->texture().get(), DrawnRect(), sprite_->uvRect(), tint);
}

void Image::DrawSliced(const Rect& r, Color tint) const {
    const Vector4 border = sprite_->border();  // left, bottom, right, top in pixels
    const Rect uv = sprite_->uvRect();
    const Rect px = sprite_->rect();
    // Borders shrink together when the rectangle is smaller than the two borders.
    float sx = border.x + border.z > r.width && border.x + border.z > 0
                   ? r.width / (border.x + border.z)
                   : 1.f;
    float sy = border.y + border.w > r.height && border.y + border.w > 0
                   ? r.height / (border.y + border.w)
                   : 1.f;
    const float xs[4] = {r.xMin(), r.xMin() + border.x * sx, r.xMax() - border.z * sx, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + border.y * sy, r.yMax() - border.w * sy, r.yMax()};
    const float us[4] = {uv.xMin(), uv.xMin() + border.x / px.width * uv.width,
                         uv.xMax() - border.z / px.width * uv.width, uv.xMax()};
    const float vs[4] = {uv.yMin(), uv.yMin() + border.y / px.height * uv.height,
                         uv.yMax() - border.w / px.height * uv.height, uv.yMax()};
    Texture* texture = sprite_->texture().get();
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !fillCenter_) continue;
            Rect cell = Rect::MinMaxRect(xs[col], ys[row], xs[col + 1], ys[row + 1]);
            if (cell.width <= 0 || cell.height <= 0) continue;
            DrawLocalQuad(texture, cell,
                          Rect::MinMaxRect(us[col], vs[row], us[col + 1], vs[row + 1]), tint);
        }
    }
}

}  // namespace engine
