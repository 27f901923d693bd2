/*
 * Turns a pointer press into a click sound and a delayed onClick. pressOnPointerDown lets just one
 * of the two pointer handlers call Press, so a down followed by its click does not press twice.
 */
#include "game/spelling/MyAnimatedButton.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/PointerEventData.h"
#include "game/content/MyUtils.h"

namespace grovekeep {

void MyAnimatedButton::Start() {
    animator = GetComponent<engine::Animator>();
}

void MyAnimatedButton::OnPointerDown(engine::PointerEventData& eventData) {
    engine::Log::Info("MyAnimatedButton.OnPointerDown {}", eventData.pointerId);
    // The animation reacts to any pointer button, even when not interactable; only the press
    // itself is filtered.
    if (animator) animator->SetBool("Pressed", true);
    if (pressOnPointerDown && eventData.button == engine::PointerEventData::InputButton::Left &&
        interactable) {
        Press();
    }
}

void MyAnimatedButton::OnPointerClick(engine::PointerEventData& eventData) {
    if (pressOnPointerDown || eventData.button != engine::PointerEventData::InputButton::Left ||
        !interactable)
        return;
    engine::Log::Info("MyAnimatedButton.OnPointerClick: p:({}, {}) pp:({}, {})",
                      eventData.position.x, eventData.position.y, eventData.pressPosition.x,
                      eventData.pressPosition.y);
    Press();
}

void MyAnimatedButton::Press() {
    if (!isActiveAndEnabled()) return;
    // The delayed call holds a Ref and tests it, since the button may be destroyed before
    // pressEventDelay has passed.
    engine::Ref<MyAnimatedButton> self(this);
    Invoke(kInvokeOnClickAction, pressEventDelay, [self] {
        if (self) self->InvokeOnClickAction();
    });
    MyUtils::PlayClip(clickSound, false);
}

void MyAnimatedButton::InvokeOnClickAction() {
    onClick_.Raise();
}

void MyAnimatedButton::HideButton() {
    if (animator) animator->SetTrigger("Hide");
}

}  // namespace grovekeep
