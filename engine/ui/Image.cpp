/*
 * Draws a sprite by one of three routes picked in Draw: a plain quad without a sprite, nine slices
 * for a Sliced sprite with a border, or one textured quad. Where the backend is not accelerated
 * but has render targets, DrawSliced asks Composed for a cached picture, which DrawSlices fills,
 * and draws that as a single quad. If the picture would be too big or cannot be made, DrawSlices
 * draws the pieces in place, which zero scale arguments tell it to do.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
// Bigger sliced images (a full-screen panel) draw their pieces straight.
constexpr int kMaxComposed = 1024;
}  // namespace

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
    // The height tests protect the two divisions below; without a usable aspect the full rectangle
    // is returned.
    if (!preserveAspect_ || !sprite_ || sprite_->rect().height <= 0 || r.height <= 0) return r;
    float spriteAspect = sprite_->rect().width / sprite_->rect().height;
    float rectAspect = r.width / r.height;
    Vector2 pivot = rt->pivot();
    if (spriteAspect > rectAspect) {
        // A sprite wider than the rectangle keeps the full width: 400 x 100 in 200 x 100 gives a
        // height of 50, and a pivot of 0.5 leaves 25 free on either side.
        float h = r.width / spriteAspect;
        return {r.x, r.y + (r.height - h) * pivot.y, r.width, h};
    }
    float w = r.height * spriteAspect;
    return {r.x + (r.width - w) * pivot.x, r.y, w, r.height};
}

void Image::Draw(float alpha) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    const Color tint = DrawColor(alpha);
    if (!sprite_) {
        DrawLocalQuad(nullptr, rt->rect(), {0, 0, 1, 1}, tint);
        return;
    }
    // A Sliced sprite without a border falls through to the simple quad, where preserveAspect
    // applies; the sliced route always fills the whole rectangle.
    if (type_ == Type::Sliced && sprite_->hasBorder()) {
        DrawSliced(rt->rect(), tint);
        return;
    }
    DrawLocalQuad(sprite_->texture().get(), DrawnRect(), sprite_->uvRect(), tint);
}

void Image::DrawSliced(const Rect& r, Color tint) const {
    const RenderBackend* backend = RenderBackend::Current();
    if (backend && !backend->caps().accelerated && backend->caps().renderTargets) {
        // Its size in pixels of the current target, however it is turned.
        const Matrix4x4 m = transform()->localToWorldMatrix();
        const Vector2 view = Graphics::viewSize(), pixels = Graphics::targetPixelSize();
        const Vector2 perUnit{view.x > 0 ? pixels.x / view.x : 1,
                              view.y > 0 ? pixels.y / view.y : 1};
        // A fourth component of 0 drops the translation, and taking lengths makes the result
        // independent of rotation: width 100 at scale 2 with 1.5 pixels per unit gives 300.
        const Vector2 across(m * Vector4(r.width, 0, 0, 0)), up(m * Vector4(0, r.height, 0, 0));
        const int w = static_cast<int>(std::lround(glm::length(across * perUnit)));
        const int h = static_cast<int>(std::lround(glm::length(up * perUnit)));
        // At least one pixel each way also means that r has a width and a height, by which
        // Composed divides.
        if (w >= 1 && h >= 1 && w <= kMaxComposed && h <= kMaxComposed) {
            if (RenderTexture* picture = const_cast<Image*>(this)->Composed(r, w, h)) {
                DrawLocalQuad(picture, r, {0, 0, 1, 1}, tint);
                return;
            }
        }
    }
    DrawSlices(r, tint, 0, 0);
}

RenderTexture* Image::Composed(const Rect& r, int w, int h) {
    Texture* texture = sprite_->texture().get();
    if (!texture) return nullptr;
    // The picture is reused only while its size, sprite, texture content and centre setting all
    // match; a new input to the picture must join this test and the fields stored below.
    if (composed_ && composed_->IsCreated() && composed_->width() == w &&
        composed_->height() == h && composedSprite_ == sprite_.get() &&
        composedVersion_ == texture->contentVersion() && composedFill_ == fillCenter_)
        return composed_.get();
    if (!composed_ || composed_->width() != w || composed_->height() != h)
        composed_ = std::make_shared<RenderTexture>(w, h);
    if (!composed_->Create()) return nullptr;
    composedSprite_ = sprite_.get();
    composedVersion_ = texture->contentVersion();
    composedFill_ = fillCenter_;
    composed_->DiscardContents();
    // The view is as large as the target in pixels, so one unit drawn in this scope is one pixel.
    Graphics::TargetScope scope(composed_.get(), {static_cast<float>(w), static_cast<float>(h)});
    // Drawn in white because the tint goes on with the final quad, so a colour change or fade does
    // not rebuild the picture.
    DrawSlices(r, Color::white(), static_cast<float>(w) / r.width,
               static_cast<float>(h) / r.height);
    return composed_.get();
}

void Image::DrawSlices(const Rect& r, Color tint, float kx, float ky) const {
    const Vector4 border = sprite_->border();  // left, bottom, right, top in pixels
    const Rect uv = sprite_->uvRect();
    const Rect px = sprite_->rect();
    // Borders shrink together when the rectangle is smaller than the two borders.
    float sx = border.x + border.z > r.width && border.x + border.z > 0
                   ? r.width / (border.x + border.z)
                   : 1.f;
    // Height shrinks apart from width: bottom and top borders of 20 in a rectangle 20 high get
    // 0.5, so each becomes 10 and the middle row has no height and is skipped.
    float sy = border.y + border.w > r.height && border.y + border.w > 0
                   ? r.height / (border.y + border.w)
                   : 1.f;
    const float xs[4] = {r.xMin(), r.xMin() + border.x * sx, r.xMax() - border.z * sx, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + border.y * sy, r.yMax() - border.w * sy, r.yMax()};
    // Texture cuts use the unshrunk border, so a squeezed corner still shows its whole picture: 16
    // of 64 pixels across a uv width of 0.5 is 0.125.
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
            const Rect cellUv = Rect::MinMaxRect(us[col], vs[row], us[col + 1], vs[row + 1]);
            if (kx > 0) {
                // Into the composed picture: whole pixels, so the pieces meet exactly.
                const float x0 = std::round((cell.xMin() - r.xMin()) * kx),
                            x1 = std::round((cell.xMax() - r.xMin()) * kx),
                            y0 = std::round((cell.yMin() - r.yMin()) * ky),
                            y1 = std::round((cell.yMax() - r.yMin()) * ky);
                // A piece thinner than a pixel can round to nothing and is left out. Opaque copies
                // the sprite's alpha as it is, leaving blending to the final quad.
                if (x1 > x0 && y1 > y0)
                    Graphics::DrawRect(Rect::MinMaxRect(x0, y0, x1, y1), texture, cellUv, tint,
                                       BlendMode::Opaque);
            } else {
                DrawLocalQuad(texture, cell, cellUv, tint);
            }
        }
    }
}

}  // namespace engine
