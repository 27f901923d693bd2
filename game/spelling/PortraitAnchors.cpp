/*
 * Picks one of two placements from the screen's width-to-height ratio and writes it to the
 * rectangle, skipping values that already match.
 */
#include "game/spelling/PortraitAnchors.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"

namespace grovekeep {

void PortraitAnchors::Start() {
    Apply();
    engine::Ref<PortraitAnchors> self(this);
    resized_ = engine::Screen::resized.Subscribe([self] {
        if (self) self->Apply();
    });
}

void PortraitAnchors::Apply() {
    auto* rt = rectTransform();
    if (!rt || engine::Screen::height() <= 0) return;
    // The cast avoids integer division: 1080 by 1920 gives 0.5625, below the default limit of 1,
    // so portrait is chosen.
    const float aspect = static_cast<float>(engine::Screen::width()) / engine::Screen::height();
    const Placement& p = aspect < narrowestLandscape ? portrait : landscape;
    if (rt->anchorMin() != p.anchor || rt->anchorMax() != p.anchor)
        rt->SetAnchors(p.anchor, p.anchor);
    if (rt->anchoredPosition() != p.position) rt->SetAnchoredPosition(p.position);
}

}  // namespace grovekeep
