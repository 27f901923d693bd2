/*
 * Multiplies an animation's scale by a shrink-to-fit factor and writes the product as the local
 * scale, with SetGrow, the resize event and LateUpdate all going through Apply.
 */
#include "engine/ui/ScaleToFitParent.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ScaleToFitParent::Awake() {
    Ref<ScaleToFitParent> self(this);
    // Root canvases take the new size first (their subscription is older), so the parent
    // already has it here.
    resized_ = Screen::resized.Subscribe([self] {
        if (self) self->Apply();
    });
}

float ScaleToFitParent::Fit() const {
    RectTransform* rt = rectTransform();
    RectTransform* parent = rt && rt->parent() ? rt->parent()->rectTransform() : nullptr;
    if (!rt || !parent) return 1;
    const Rect own = rt->rect();
    const Rect room = parent->rect();
    if (own.width <= 0 || own.height <= 0) return 1;
    const float w = std::max(1.f, room.width - 2 * margin);
    const float h = std::max(1.f, room.height - 2 * margin);
    // A 600x400 rectangle in a 500x800 parent with margin 24 gives 452/600 = 0.753 and 752/400 =
    // 1.88, so 0.753 wins.
    return std::min({1.f, w / own.width, h / own.height});
}

void ScaleToFitParent::SetGrow(float grow) {
    grow_ = grow;
    Apply();
}

void ScaleToFitParent::Apply() {
    const float s = grow_ * Fit();
    // LateUpdate comes here repeatedly, so an unchanged scale is not written again.
    if (Transform* t = transform(); t && t->localScale() != Vector3(s, s, 1))
        t->SetLocalScale({s, s, 1});
}

}  // namespace engine
