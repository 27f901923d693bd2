#pragma once
// A texture (a picture or a render texture) in a rectangle, showing the uvRect part.

#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    // nullptr shows a plain rectangle of the colour (the white texture).
    void SetTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
    // Part of the texture shown, in [0, 1] texture coordinates (v up).
    Rect uvRect() const { return uvRect_; }
    void SetUvRect(Rect value) { uvRect_ = value; }

    void Draw(float alpha) override;

private:
    std::shared_ptr<Texture> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
