/*
 * Answers a press on the cat with a random clip, an animation and a delayed click event. One press
 * schedules two independent calls: the event after pressEventDelay, and Unpress() once the clip's
 * length has passed. Releasing the pointer changes nothing.
 */
#include "game/spelling/CatMeow.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/content/MyUtils.h"

namespace grovekeep {

void CatMeow::Start() {
    animator_ = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
    meowSounds = engine::Resources::LoadAll<engine::AudioClip>(kMeowFolder);
}

int CatMeow::NextMeow() {
    const int n = static_cast<int>(meowSounds.size());
    if (n == 0) return -1;
    if (n == 1) return 0;
    int i = engine::Random::Range(0, n - 1);
    // With three clips and clip 1 played last, a draw of 0 stays 0 and a draw of 1 becomes 2.
    if (i >= lastMeow_ && lastMeow_ >= 0) ++i;  // skips the last one, evenly over the rest
    return i;
}

void CatMeow::OnPointerDown(engine::PointerEventData&) {
    if (animator_) {
        animator_->SetBool("Pressed", true);
        animator_->SetTrigger("Meow");
    }
    if (isActiveAndEnabled()) {
        engine::Ref<CatMeow> self(this);
        Invoke(kInvokeOnClickAction, pressEventDelay, [self] {
            if (self) self->onClick_.Raise();
        });
    }
    float pressed = kSilentPressSeconds;
    const int i = NextMeow();
    if (i >= 0) {
        lastMeow_ = i;
        if (MyUtils::PlaySound(meowSounds[static_cast<size_t>(i)]))
            pressed = meowSounds[static_cast<size_t>(i)]->length();
    }
    // A new press during a meow must drop the older call, or that call would clear "Pressed"
    // before the new clip ends.
    CancelInvoke(kUnpress);
    engine::Ref<CatMeow> self(this);
    Invoke(kUnpress, pressed, [self] {
        if (self) self->Unpress();
    });
}

void CatMeow::OnPointerUp(engine::PointerEventData&) {}

void CatMeow::Unpress() {
    if (animator_) animator_->SetBool("Pressed", false);
}

}  // namespace grovekeep
