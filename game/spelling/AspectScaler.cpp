/*
 * Apply() is the one place where the two poses become a scale and an anchored position, blended by
 * the aspect of the canvas that Start() looked up. Start() and canvas resizes call it directly;
 * LateUpdate() calls it when the checksum of the inputs differs from the one stored at the last
 * call.
 */
#include "game/spelling/AspectScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/content/MyUtils.h"
#include "game/spelling/AspectFactor.h"
#include "game/spelling/OnRectResizeEvent.h"

namespace grovekeep {

namespace {

engine::RectTransform* OwnRect(const engine::Component* c) {
    return c->rectTransform();
}

}  // namespace

void AspectScaler::Start() {
    scaleK = 1;
    engine::Ref<AspectScaler> self(this);
    auto follow = OnRectResizeEvent::FollowCanvasAbove(*this, "AspectScaler", [self] {
        if (self) self->Apply();
    });
    canvas_ = follow.canvas;
    Apply();
    resize_ = std::move(follow.resize);
}

void AspectScaler::LateUpdate() {
    if (!applied_ || Checksum() != checksum_) Apply();
}

int AspectScaler::Checksum() const {
    auto sq = [](engine::Vector3 v) { return v.x * v.x + v.y * v.y + v.z * v.z; };
    return static_cast<int>(1000 * scaleK + 100 * (sq(posScale_iPad) + sq(posScale_S8)));
}

void AspectScaler::Apply() {
    // Both are stored before the early return, so without a rectangle or canvas LateUpdate() does
    // not try again every frame.
    checksum_ = Checksum();
    applied_ = true;
    engine::RectTransform* rt = OwnRect(this);
    if (rt == nullptr || !canvas_) return;
    const float t = AspectFactor::T(canvas_->rectTransform()->sizeDelta());
    // The z of a pose is its scale: with 1 and 1.5, t 0.5 and scaleK 1, s is 1.25.
    const float s = (posScale_iPad.z + (posScale_S8.z - posScale_iPad.z) * t) * scaleK;
    rt->SetLocalScale({s, s, scaleK});
    const engine::Vector2 a{posScale_iPad.x, posScale_iPad.y};
    const engine::Vector2 b{posScale_S8.x, posScale_S8.y};
    rt->SetAnchoredPosition(a + (b - a) * t);
}

// Only stores the inputs; the rectangle itself changes when Apply() next runs, from LateUpdate()
// or a resize.
void AspectScaler::SetPosScale(engine::Vector3 iPad, engine::Vector3 s8, float k) {
    posScale_iPad = iPad;
    posScale_S8 = s8;
    scaleK = k;
}

engine::Vector3 AspectScaler::CurrentPosScale() const {
    const engine::Vector2 p = CurrentPos();
    return {p.x, p.y, CurrentScale()};
}

engine::Vector2 AspectScaler::CurrentPos() const {
    engine::RectTransform* rt = OwnRect(this);
    return rt != nullptr ? rt->anchoredPosition() : engine::Vector2{0, 0};
}

void AspectScaler::SetCurrentPos(engine::Vector2 pos) {
    if (engine::RectTransform* rt = OwnRect(this)) rt->SetAnchoredPosition(pos);
}

float AspectScaler::CurrentScale() const {
    return transform()->localScale().x;
}

// Writes the transform and not the poses, so the next Apply() replaces this scale.
void AspectScaler::SetCurrentScale(float scale) {
    transform()->SetLocalScale({scale, scale, 1});
}

}  // namespace grovekeep
