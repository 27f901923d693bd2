/*
 * Start() finds the canvas above and follows its resizes, and Apply() does the work: it turns the
 * canvas size into a factor from 0 to 1 and blends scale and position with it. Resizes, SetScale()
 * and a changed scaleK seen by LateUpdate() all end in Apply().
 */
#include "game/spelling/AspectScaleMove.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/content/MyUtils.h"
#include "game/spelling/AspectFactor.h"
#include "game/spelling/OnRectResizeEvent.h"

namespace grovekeep {

void AspectScaleMove::Start() {
    scaleK = 1;
    engine::Ref<AspectScaleMove> self(this);
    auto follow = OnRectResizeEvent::FollowCanvasAbove(*this, "AspectScaleMove", [self] {
        if (self) self->Apply();
    });
    canvas_ = follow.canvas;
    Apply();
    resize_ = std::move(follow.resize);
}

void AspectScaleMove::LateUpdate() {
    if (scaleK != appliedScaleK_) Apply();
}

void AspectScaleMove::Apply() {
    appliedScale_iPad_ = scale_iPad;
    appliedScale_S8_ = scale_S8;
    appliedScaleK_ = scaleK;
    auto* rt = rectTransform();
    if (rt == nullptr || !canvas_) return;
    const float t = AspectFactor::T(canvas_->rectTransform()->sizeDelta());
    // With scale_iPad 1, scale_S8 2, t 0.5 and scaleK 0.8 this gives 1.5 * 0.8 = 1.2. The position
    // below is blended by t alone, without scaleK.
    const float s = (scale_iPad + (scale_S8 - scale_iPad) * t) * scaleK;
    rt->SetLocalScale({s, s, scaleK});
    rt->SetAnchoredPosition(pos_iPad + (pos_S8 - pos_iPad) * t);
}

void AspectScaleMove::SetScale(float iPad, float s8, float k) {
    scale_iPad = iPad;
    scale_S8 = s8;
    scaleK = k;
    Apply();
}

float AspectScaleMove::CurrentScale() const {
    return transform()->localScale().x;
}

void AspectScaleMove::SetCurrentScale(float scale) {
    transform()->SetLocalScale({scale, scale, 1});
}

}  // namespace grovekeep
