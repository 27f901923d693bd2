#pragma once
// A sprite in a rectangle: stretched (Simple, optionally keeping its aspect) or 9-sliced
// (Sliced: corners keep their size, edges and centre stretch). Without a sprite it is a
// plain rectangle of its colour.

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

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

    std::shared_ptr<Sprite> sprite_;
    Type type_ = Type::Simple;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
};

}  // namespace engine
