/*
 * Turns the pointer's x into a value and shows it through anchors. Presses and drags go through
 * SetFromPointer to SetValue, and Set is where the value changes. It moves the fill and handle
 * before raising the event, so listeners find the visuals already up to date.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/input/PointerEventData.h"

namespace engine {

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void Slider::Set(float value, bool notify) {
    value = std::clamp(value, 0.0f, 1.0f);
    // Compared after clamping, so dragging on beyond an end raises no repeated events.
    if (value == value_) return;
    value_ = value;
    ShowValue();
    if (notify) onValueChanged_.Raise(value_);
}

void Slider::SetFillRect(RectTransform* fill) {
    fill_ = Ref<RectTransform>(fill);
    ShowValue();
}

void Slider::SetHandleRect(RectTransform* handle) {
    handle_ = Ref<RectTransform>(handle);
    ShowValue();
}

void Slider::ShowValue() {
    if (RectTransform* fill = fill_.get()) {
        // With zero offsets the fill coincides with its anchors: a value of 0.25 covers the left
        // quarter of its parent.
        fill->SetAnchors({0, 0}, {value_, 1});
        fill->SetOffsetMin({0, 0});
        fill->SetOffsetMax({0, 0});
    }
    if (RectTransform* handle = handle_.get()) {
        handle->SetAnchors({value_, 0.5f}, {value_, 0.5f});
        handle->SetAnchoredPosition({0, 0});
    }
}

void Slider::SetFromPointer(const PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    const auto corners = rt->GetWorldCorners();  // bottom-left first, then clockwise
    // Opposite corners, ordered by min and max, still give left and right when the slider is
    // mirrored.
    const float left = std::min(corners[0].x, corners[2].x);
    const float right = std::max(corners[0].x, corners[2].x);
    if (right <= left) return;
    // With edges at 100 and 300, x = 150 gives 0.25, while x = 350 gives 1.25, which SetValue
    // clamps to 1.
    SetValue((eventData.position.x - left) / (right - left));
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    SetFromPointer(eventData);
}

void Slider::OnPointerUp(PointerEventData& eventData) {
    Selectable::OnPointerUp(eventData);
    // Raised even if the press left the value unchanged, but not if the slider was disabled during
    // the drag.
    if (eventData.button == PointerEventData::InputButton::Left && IsInteractable())
        onRelease_.Raise(value_);
}

void Slider::OnBeginDrag(PointerEventData& eventData) {
    SetFromPointer(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    SetFromPointer(eventData);
}

}  // namespace engine
