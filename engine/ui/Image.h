#pragma once
// A sprite in a rectangle: stretched (Simple, optionally keeping its aspect) or 9-sliced
// (Sliced: corners keep their size, edges and centre stretch). Without a sprite it is a
// plain rectangle of its colour. On SDL's software renderer a sliced image is put
// together once per size in a picture of its own and drawn as one quad: nine pieces turned
// one by one would leave seams, and nine copies cost more than one.

#include <cstdint>
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RenderTexture;

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced };

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    Type type() const { return type_; }
    void SetType(Type type) { type_ = type; }
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool value) { preserveAspect_ = value; }
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool value) { fillCenter_ = value; }
    // Sizes the rectangle to the sprite's pixel size (one canvas unit per pixel).
    void SetNativeSize();

    void Draw(float alpha) override;

    // The local rectangle the simple sprite fills (the aspect-kept part when asked).
    Rect DrawnRect() const;

private:
    void DrawSliced(const Rect& r, Color tint) const;
    // The nine pieces of `r` in view units scaled by (kx, ky) from the origin.
    void DrawSlices(const Rect& r, Color tint, float kx, float ky) const;
    // The sliced picture at w x h pixels (made again when the sprite, its pixels or the size
    // changed); nullptr when it cannot be made.
    RenderTexture* Composed(const Rect& r, int w, int h);

    std::shared_ptr<Sprite> sprite_;
    Type type_ = Type::Simple;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
    std::shared_ptr<RenderTexture> composed_;
    const Sprite* composedSprite_ = nullptr;
    std::uint64_t composedVersion_ = 0;
    bool composedFill_ = true;
};

}  // namespace engine
