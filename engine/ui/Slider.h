#pragma once
// A horizontal slider: a value in [0, 1] set by pressing or dragging along the control (the
// value follows the pointer's place between the rectangle's left and right edges);
// onValueChanged tells each new value. The fill rectangle's right edge and the handle's
// place follow the value.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"  // the Ref members need the complete type
#include "engine/ui/Selectable.h"

namespace engine {

class Slider : public Selectable, public IBeginDragHandler, public IDragHandler {
public:
    // In [0, 1].
    float value() const { return value_; }
    // Sets the value (clamped) and raises onValueChanged when it changed.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    Event<float>& onValueChanged() { return onValueChanged_; }
    // The pointer that moved it let go (the value is final): the time to store it.
    Event<float>& onRelease() { return onRelease_; }

    // A child stretched from the left edge to the value (its anchors are set).
    void SetFillRect(RectTransform* fill);
    // A child placed at the value (its x anchors are set).
    void SetHandleRect(RectTransform* handle);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

private:
    void Set(float value, bool notify);
    void SetFromPointer(const PointerEventData& eventData);
    void ShowValue();

    float value_ = 1;
    Ref<RectTransform> fill_;
    Ref<RectTransform> handle_;
    Event<float> onValueChanged_;
    Event<float> onRelease_;
};

}  // namespace engine
