#pragma once
// Takes the drag itself (so the element becomes the drag's receiver and nothing above it
// turns the page) while leaving begin and end unhandled.

#include "engine/core/Behaviour.h"
#include "engine/input/EventHandlers.h"

namespace grovekeep {

class EmptyDragHandler : public engine::Behaviour, public engine::IDragHandler {
public:
    void OnDrag(engine::PointerEventData&) override {}
};

}  // namespace grovekeep
