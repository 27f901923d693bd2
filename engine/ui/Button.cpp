/*
 * Filters pointer clicks down to the left button and raises onClick only while the control is
 * active and interactable.
 */
#include "engine/ui/Button.h"

#include "engine/input/PointerEventData.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Press();
}

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick_.Raise();
}

}  // namespace engine
