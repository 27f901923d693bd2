/*
 * Keeps pointer and interactable flags and turns them into one tint on the target graphic. The
 * pointer handlers, OnEnable and SetInteractable change a flag and then call ApplyTint, which
 * works the tint out afresh from all of them. LateUpdate polls for changes made in canvas groups.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void Selectable::SetInteractable(bool value) {
    interactable_ = value;
    ApplyTint();
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::EffectOn(gameObject()).interactable;
}

Graphic* Selectable::targetGraphic() const {
    // A graphic set explicitly wins; if there is none, the lookup falls back to this object.
    if (Graphic* g = targetGraphic_.get()) return g;
    return GetComponent<Graphic>();
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    pointerDown_ = true;
    ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    pointerDown_ = false;
    ApplyTint();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    ApplyTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    ApplyTint();
}

void Selectable::OnEnable() {
    // Flags left from before a disable would otherwise keep the control looking hovered or
    // pressed.
    pointerInside_ = false;
    pointerDown_ = false;
    ApplyTint();
}

void Selectable::LateUpdate() {
    // A canvas group above may have changed interactability.
    bool now = IsInteractable();
    // ApplyTint refreshes lastInteractable_, so one change causes one retint.
    if (now != lastInteractable_) ApplyTint();
}

void Selectable::ApplyTint() {
    lastInteractable_ = IsInteractable();
    Graphic* graphic = targetGraphic();
    if (!graphic) return;
    // The order is the priority: disabled beats pressed, and pressed needs the pointer inside, so
    // dragging off a held control shows the normal colour.
    Color tint = !lastInteractable_               ? colors.disabledColor
                 : pointerDown_ && pointerInside_ ? colors.pressedColor
                 : pointerInside_                 ? colors.highlightedColor
                                                  : colors.normalColor;
    graphic->SetStateTint(tint);
}

}  // namespace engine
