#pragma once

#include "engine/math/Color.h"
#include "engine/math/Types.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class RectTransform;

// Tween shortcuts for UI objects; the component is the target (the tween dies
// with it, Tweens::Kill(component) stops it). Easing OutQuad unless set.

// Anchored position to `to` (canvas units) over `duration` seconds.
Tween DOAnchorPos(RectTransform* rect, Vector2 to, float duration);
// Size delta to `to` (canvas units).
Tween DOSizeDelta(RectTransform* rect, Vector2 to, float duration);
// The group's alpha to `alpha` in [0, 1].
Tween DOFade(CanvasGroup* group, float alpha, float duration);
// The graphic's colour alpha to `alpha`, keeping its RGB.
Tween DOFade(Graphic* graphic, float alpha, float duration);
// The graphic's colour to `to`.
Tween DOColor(Graphic* graphic, Color to, float duration);

}  // namespace engine
