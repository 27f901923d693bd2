/*
 * Hands its saved resolution to MyUtils every frame and sets the size delta only when that call
 * reports a change.
 */
#include "game/spelling/AdjustRectSizeFromCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/content/MyUtils.h"

namespace grovekeep {

void AdjustRectSizeFromCanvas::Update() {
    if (!MyUtils::IsScreenResolutionChanged(savedResolution_)) return;
    if (auto* rt = rectTransform())
        rt->SetSizeDelta(MyUtils::GetParentCanvasRect(gameObject()).size());
}

}  // namespace grovekeep
