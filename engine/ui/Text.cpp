/*
 * Renders a label to a texture and places it in its rectangle. Draw gathers everything that shapes
 * the glyphs into a key and calls the font again only when that key changes. With best fit,
 * FittedFontSize first chooses the size and keeps its own record of inputs. Font sizes and
 * rectangles are in canvas units: multiplying by PixelsPerUnit gives the pixels to render at, and
 * dividing turns the texture's size back into units.
 */
#include "engine/ui/Text.h"

#include <SDL_ttf.h>

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

Text::Text() {
    SetColor(Color{50 / 255.f, 50 / 255.f, 50 / 255.f, 1});
}

Font* Text::ResolvedFont() {
    // The default is stored in font_, so font() returns it from then on.
    if (!font_) font_ = Font::Default();
    return font_.get();
}

float Text::PixelsPerUnit() const {
    const Matrix4x4 m = transform()->localToWorldMatrix();
    // The length of the first column is the horizontal scale, whatever the rotation. A label
    // scaled to almost nothing gets 1 instead, because Draw divides by this value.
    float s = glm::length(Vector3(m[0]));
    return s > 1e-6f ? s : 1.f;
}

HorizontalAlign Text::HorizontalPart() const {
    // TextAnchor runs left, center, right in rows of three, so the remainder is the column and the
    // quotient the row: MiddleRight is 5, column 2 of row 1. Reordering the enum breaks this and
    // Draw.
    switch (static_cast<int>(alignment_) % 3) {
        case 1:
            return HorizontalAlign::Center;
        case 2:
            return HorizontalAlign::Right;
        default:
            return HorizontalAlign::Left;
    }
}

float Text::preferredWidth() {
    Font* font = ResolvedFont();
    if (!font || text_.empty()) return 0;
    int w = 0, h = 0;
    TTF_Font* ttf = font->AtSize(fontSize_, fontStyle_);
    if (!ttf || TTF_SizeUTF8(ttf, text_.c_str(), &w, &h) != 0) return 0;
    return static_cast<float>(w);
}

float Text::preferredHeight() {
    Font* font = ResolvedFont();
    if (!font || text_.empty()) return 0;
    int lines = 1 + static_cast<int>(std::count(text_.begin(), text_.end(), '\n'));
    return static_cast<float>(font->LineHeight(fontSize_) * lines);
}

// Starts from the minimum as the best size, so text that fits at no size still gets the minimum.
// The search relies on smaller sizes fitting whenever a larger one does. For 10 to 40 it tries 25;
// if that fits it tries 33, and if that fails it goes on in 26 to 32.
int Text::FitSize(Font& font, float ppu, float width, float height, int wrapWidth) {
    // Largest size in [min, max] whose layout fits the rectangle (binary search).
    int lo = std::max(1, resizeTextMinSize), hi = std::max(lo, resizeTextMaxSize), best = lo;
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        int px = std::max(1, static_cast<int>(std::lround(mid * ppu)));
        int w = 0, h = 0;
        bool fits = false;
        // A single unwrapped line can be measured without drawing it. Wrapped or multi-line text
        // is rendered at each size tried, to learn its laid-out size.
        if (wrapWidth <= 0 && text_.find('\n') == std::string::npos) {
            TTF_Font* ttf = font.AtSize(px, fontStyle_);
            fits = ttf && TTF_SizeUTF8(ttf, text_.c_str(), &w, &h) == 0 &&
                   w <= width * ppu + 0.5f && TTF_FontHeight(ttf) <= height * ppu + 0.5f;
        } else if (auto texture = font.Render(text_, px, fontStyle_, wrapWidth, HorizontalPart())) {
            fits =
                texture->width() <= width * ppu + 0.5f && texture->height() <= height * ppu + 0.5f;
        }
        if (fits) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

int Text::WrapWidth(float width, float ppu) const {
    // Zero stands for no wrapping, so a very narrow rectangle is held at 1 pixel rather than
    // turning wrapping off.
    return horizontalOverflow_ == HorizontalWrapMode::Wrap
               ? std::max(1, static_cast<int>(width * ppu))
               : 0;
}

int Text::FittedFontSize() {
    RectTransform* rt = rectTransform();
    Font* font = ResolvedFont();
    if (!bestFit_ || !rt || !font || text_.empty()) return fontSize_;
    const Rect r = rt->rect();
    const float ppu = PixelsPerUnit();
    FitInputs in;
    in.key.text = text_;
    in.key.font = font;
    in.key.style = fontStyle_;
    in.key.align = HorizontalPart();
    in.key.wrapWidth = WrapWidth(r.width, ppu);
    in.rect = Vector2(r.width, r.height);
    in.ppu = ppu;
    in.minSize = resizeTextMinSize;
    in.maxSize = resizeTextMaxSize;
    // The stored inputs begin with empty text, which never gets this far, so the first call always
    // computes a fit.
    if (!(in == fitInputs_)) {
        fitted_ = FitSize(*font, ppu, r.width, r.height, in.key.wrapWidth);
        fitInputs_ = std::move(in);
    }
    return fitted_;
}

void Text::Draw(float alpha) {
    RectTransform* rt = rectTransform();
    if (!rt || text_.empty()) return;
    Font* font = ResolvedFont();
    if (!font) return;
    const Rect r = rt->rect();
    const float ppu = PixelsPerUnit();
    Key key;
    key.text = text_;
    key.font = font;
    key.style = fontStyle_;
    key.align = HorizontalPart();
    key.wrapWidth = WrapWidth(r.width, ppu);
    key.fontSize = fontSize_;
    if (bestFit_) {
        key.fontSize = FittedFontSize();
        // The cap is applied here and not in FittedFontSize, so TextSizeGroup reads the uncapped
        // fit and a shared size can grow again.
        if (fontSizeCap_ > 0) key.fontSize = std::min(key.fontSize, fontSizeCap_);
    }
    // Size 14 at 1.5 pixels per unit renders at 21 pixels.
    key.pixelSize = std::max(1, static_cast<int>(std::lround(key.fontSize * ppu)));
    // A failed render leaves cached_ null, so the next Draw tries again even with the same key.
    if (!(key == cachedKey_) || !cached_) {
        cached_ = font->Render(text_, key.pixelSize, fontStyle_, key.wrapWidth, key.align);
        cachedKey_ = key;
        ++renderCount_;
    }
    if (!cached_) return;
    const float w = cached_->width() / ppu;
    const float h = cached_->height() / ppu;
    const int column = static_cast<int>(alignment_) % 3;
    const int row = static_cast<int>(alignment_) / 3;
    float x = column == 0 ? r.xMin() : column == 1 ? r.center().x - w * 0.5f : r.xMax() - w;
    // Local y points up, so the top row hangs from yMax and the bottom row sits on yMin.
    float y = row == 0 ? r.yMax() - h : row == 1 ? r.center().y - h * 0.5f : r.yMin();
    // Whole pixels keep glyphs sharp on axis-aligned labels.
    x = std::round(x * ppu) / ppu;
    // At 2 pixels per unit, 10.3 becomes 20.6 pixels, rounds to 21 and returns as 10.5.
    y = std::round(y * ppu) / ppu;
    const Color tint = DrawColor(alpha);
    DrawLocalQuad(cached_.get(), {x, y, w, h}, {0, 0, 1, 1}, tint);
}

}  // namespace engine
