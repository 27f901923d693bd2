#pragma once
// Base of the controls: interactable (and the canvas groups above), and a colour tint of
// the target graphic for normal, highlighted (pointer over), pressed and disabled.

#include "engine/core/Ref.h"
#include "engine/input/EventHandlers.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    struct ColorBlock {
        Color normalColor{1, 1, 1, 1};
        Color highlightedColor{245 / 255.f, 245 / 255.f, 245 / 255.f, 1};
        Color pressedColor{200 / 255.f, 200 / 255.f, 200 / 255.f, 1};
        Color disabledColor{200 / 255.f, 200 / 255.f, 200 / 255.f, 128 / 255.f};
    };

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // interactable, and every canvas group above allows interaction.
    bool IsInteractable() const;
    // The graphic tinted by state; by default the Graphic on the same object.
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* graphic) { targetGraphic_ = Ref<Graphic>(graphic); }
    ColorBlock colors;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnEnable() override;
    void LateUpdate() override;

protected:
    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }
    void ApplyTint();

private:
    bool interactable_ = true;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool lastInteractable_ = true;
    Ref<Graphic> targetGraphic_;
};

}  // namespace engine
