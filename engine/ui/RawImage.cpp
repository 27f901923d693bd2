/*
 * Stretches the chosen part of a texture over the whole rectangle, ignoring its aspect.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::Draw(float alpha) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    const Color tint = DrawColor(alpha);
    DrawLocalQuad(texture_.get(), rt->rect(), uvRect_, tint);
}

}  // namespace engine
