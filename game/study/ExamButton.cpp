/*
 * Runs the button through fade-in, endless pulse and fade-out, with leaving_ making further taps
 * during the fade-out count for nothing until the next OnEnable.
 */
#include "game/study/ExamButton.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UITweens.h"

namespace grovekeep {

engine::Graphic* ExamButton::Image() {
    if (!image) image = GetComponent<engine::Graphic>();
    return image.get();
}

void ExamButton::Start() {
    // Yoyo runs the scale there and back without end; without auto-kill the tween stays available
    // for Restart and Rewind.
    pulse_ = engine::DOScale(transform(), engine::Vector3(pulseScale, pulseScale, 0), pulseSeconds)
                 .SetLoops(-1, engine::LoopType::Yoyo)
                 .SetAutoKill(false);
}

void ExamButton::OnEnable() {
    leaving_ = false;
    if (engine::Graphic* g = Image()) {
        g->SetColor({1, 1, 1, 0});
        engine::DOFade(g, 1, fadeInSeconds);
    }
    pulse_.Restart();
}

void ExamButton::OnDisable() {
    pulse_.Rewind();
}

void ExamButton::OnPointerClick(engine::PointerEventData&) {
    if (leaving_) return;
    leaving_ = true;
    // The button may be destroyed during the fade, so the callback checks a Ref instead of using
    // this.
    engine::Ref<ExamButton> self(this);
    auto done = [self] {
        if (!self) return;
        self->gameObject()->SetActive(false);
        self->OnClick.Raise();
    };
    if (engine::Graphic* g = Image())
        engine::DOFade(g, 0, fadeOutSeconds).OnComplete(done);
    else
        done();
}

}  // namespace grovekeep
