/*
 * Builds sprites as views onto a shared texture: the pixels stay in the texture, and a sprite
 * holds a pixel rectangle with its drawing settings. The whole-texture Create measures the texture
 * and hands over to the fuller one.
 */
#include "engine/render/Sprite.h"

#include <cassert>

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot,
                                       Vector4 border, float pixelsPerUnit) {
    assert(texture && "Sprite::Create needs a texture");
    if (!texture) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    // The name is read before the next line moves `texture` away and leaves it null.
    sprite->SetName(texture->name());
    sprite->texture_ = std::move(texture);
    sprite->rect_ = rect;
    sprite->pivot_ = pivot;
    // A border wider than the sprite would turn the slices inside out.
    sprite->border_ =
        glm::clamp(border, Vector4(0), Vector4(rect.width, rect.height, rect.width, rect.height));
    sprite->pixelsPerUnit_ = pixelsPerUnit;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture) {
    assert(texture && "Sprite::Create needs a texture");
    if (!texture) return nullptr;
    Rect whole{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    return Create(std::move(texture), whole);
}

Rect Sprite::uvRect() const {
    // A 64 x 32 rect at (64, 0) in a 256 x 128 texture gives {0.25, 0, 0.25, 0.25}.
    float w = static_cast<float>(texture_->width());
    float h = static_cast<float>(texture_->height());
    return {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
}

}  // namespace engine
