#pragma once
// A rectangle of a texture with an optional 9-slice border, as UI images draw it.

#include <memory>

#include "engine/assets/Asset.h"
#include "engine/math/Rect.h"
#include "engine/math/Types.h"
#include "engine/render/Texture.h"

namespace engine {

class Sprite : public Asset {
public:
    // rect in texture pixels with y up from the texture's bottom edge; border in pixels
    // (left, bottom, right, top); pivot in [0, 1] of the rect.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect,
                                          Vector2 pivot = {0.5f, 0.5f},
                                          Vector4 border = {0, 0, 0, 0}, float pixelsPerUnit = 100);
    // The whole texture as a sprite.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture);

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    Rect rect() const { return rect_; }
    Vector4 border() const { return border_; }
    Vector2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // rect() in texture coordinates [0, 1], y up.
    Rect uvRect() const;
    bool hasBorder() const {
        return border_.x > 0 || border_.y > 0 || border_.z > 0 || border_.w > 0;
    }

private:
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    Vector2 pivot_{0.5f, 0.5f};
    Vector4 border_{0, 0, 0, 0};
    float pixelsPerUnit_ = 100;
};

}  // namespace engine
