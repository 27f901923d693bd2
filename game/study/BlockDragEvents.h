#pragma once
// Placed on an element whose drags must not turn the page (and must not reach a handler
// above it): begin, drag and end are taken and dropped.

#include "engine/core/Behaviour.h"
#include "engine/input/EventHandlers.h"

namespace grovekeep {

class BlockDragEvents : public engine::Behaviour,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
public:
    void OnBeginDrag(engine::PointerEventData&) override {}
    void OnDrag(engine::PointerEventData&) override {}
    void OnEndDrag(engine::PointerEventData&) override {}
};

}  // namespace grovekeep
