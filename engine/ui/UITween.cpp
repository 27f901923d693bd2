/*
 * Moves one number, openness_, between 0 and 1 and turns it into scale and position in Apply.
 * Begin tweens from the current value, so a reversal does not jump, while SetOpenNow sets it
 * directly. Both kill the running tween first, so that it does not go on writing the pose.
 */
#include "engine/ui/UITween.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void UITween::Toggle() {
    Begin(!open_);
}
void UITween::PlayIntro() {
    Begin(true);
}
void UITween::PlayExit() {
    Begin(false);
}

void UITween::SetOpenNow(bool open) {
    tween_.Kill();
    open_ = open;
    animating_ = false;
    Apply(open ? 1.0f : 0.0f);
}

void UITween::Begin(bool open) {
    tween_.Kill();
    open_ = open;
    animating_ = true;
    // The callbacks hold a Ref and test it, since the component can be destroyed while the tween
    // runs.
    Ref<UITween> self(this);
    tween_ =
        Tweens::Float([self] { return self ? self->openness_ : 0.0f; },
                      [self](float v) {
                          if (self) self->Apply(v);
                      },
                      open ? 1.0f : 0.0f, open ? introDuration : exitDuration, Ref<Object>(this))
            .SetEase(open ? introEase : exitEase)
            .OnComplete([self, open] {
                if (!self) return;
                // Cleared before the event, so a handler that starts the next animation does not
                // get its flag overwritten.
                self->animating_ = false;
                if (open)
                    self->onIntroEnd.Raise();
                else
                    self->onExitEnd.Raise();
            });
}

void UITween::Apply(float openness) {
    openness_ = openness;
    // At 1.1, a scale going from 0.5 to 1 becomes 1.05.
    const float u = std::clamp(openness, -0.5f, 1.5f);  // easings may overshoot
    transform()->SetLocalScale(closedScale + (openScale - closedScale) * u);
    if (animatePosition) {
        if (auto* rt = rectTransform())
            rt->SetAnchoredPosition(closedPosition + (openPosition - closedPosition) * u);
    }
}

}  // namespace engine
