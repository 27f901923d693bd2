#pragma once
// A simpler drag handler for other physics objects of the interface: the object jumps to
// the pointer (no glide), keeps the canvas's rotation, may spin while dragged, and is
// thrown with the finger's measured speed. One dragged object is shared by all instances.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/EventHandlers.h"
#include "engine/math/Vectors.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
class Canvas;
}

namespace grovekeep {

class DragHandelerUiRigidBody : public engine::Behaviour,
                                public engine::IBeginDragHandler,
                                public engine::IDragHandler,
                                public engine::IEndDragHandler {
public:
    void Update() override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    // The object being dragged, shared by every instance.
    static engine::Ref<engine::GameObject>& itemBeingDragged();

    engine::Vector3 startPosition{0, 0, 0};
    engine::Ref<engine::Transform> startParent;
    engine::Ref<engine::Rigidbody2D> dragRigidBody;
    engine::RigidbodyConstraints2D savedConstraints{};
    engine::Vector2 lastVelocity{0, 0};
    engine::Ref<engine::Canvas> canvas;

private:
    void SetDraggedPosition(const engine::PointerEventData& eventData);
};

}  // namespace grovekeep
