#pragma once
// Placed on an element of a page: its drags turn the pages (forwarded to the page
// controller).

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/EventHandlers.h"

namespace grovekeep {

class MyPageController;

class TranslateDragEvents : public engine::Behaviour,
                            public engine::IBeginDragHandler,
                            public engine::IDragHandler,
                            public engine::IEndDragHandler {
public:
    void Start() override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    engine::Ref<MyPageController> myPageController;  // looked up in the scene when not set
};

}  // namespace grovekeep
