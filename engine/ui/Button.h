#pragma once
// A clickable control: onClick is raised on a left click while interactable.

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<>& onClick() { return onClick_; }
    void OnPointerClick(PointerEventData& eventData) override;
    // Raises onClick as a click would (when interactable).
    void Press();

private:
    Event<> onClick_;
};

}  // namespace engine
