/*
 * Fit compares the parent canvas's size with the size delta, and writes and announces the new size
 * only when both sides are positive and something differs.
 */
#include "app/templates/CanvasSizedRect.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/content/MyUtils.h"

namespace grovekeep {

void CanvasSizedRect::Fit() {
    auto* rt = dynamic_cast<engine::RectTransform*>(transform());
    if (!rt) return;
    engine::Rect canvas = MyUtils::GetParentCanvasRect(gameObject());
    engine::Vector2 size{canvas.width, canvas.height};
    if (size.x <= 0 || size.y <= 0 || rt->sizeDelta() == size) return;
    rt->SetSizeDelta(size);
    OnResized.Raise();
}

}  // namespace grovekeep
