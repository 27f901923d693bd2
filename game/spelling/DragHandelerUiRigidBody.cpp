/*
 * Drags a physics object directly under the pointer and lets it go with its last measured speed.
 * Beginning a drag claims the shared reference and freezes the body's position; move events then
 * place the object, while Update samples the velocity. Ending the drag hands that velocity to the
 * body and releases the claim. An instance whose object is not the claimed one ignores move events
 * and updates.
 */
#include "game/spelling/DragHandelerUiRigidBody.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Transform.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/Canvas.h"
#include "game/spelling/DragLetterHandler.h"
#include "game/spelling/DragSupport.h"
#include "game/spelling/MeasureUISpeed.h"

namespace grovekeep {

namespace {
struct SharedDrag {
    engine::Ref<engine::GameObject> item;
};
// A function-local static is built on first use, so it does not depend on the order in which
// source files are initialized.
SharedDrag& Shared() {
    static SharedDrag state;
    return state;
}
const engine::ProcessStateEntry kReset{"DragHandelerUiRigidBody", engine::ProcessLayer::Game,
                                       [] { Shared() = SharedDrag{}; }};
}  // namespace

engine::Ref<engine::GameObject>& DragHandelerUiRigidBody::itemBeingDragged() {
    return Shared().item;
}

void DragHandelerUiRigidBody::OnBeginDrag(engine::PointerEventData& eventData) {
    engine::Log::Info("OnBeginDrag:{}", gameObject()->name());
    canvas = DragLetterHandler::FindInParents<engine::Canvas>(gameObject());
    // Without a canvas nothing has been claimed or frozen yet, so the later drag events find no
    // work to do.
    if (!canvas) return;
    itemBeingDragged() = gameObject();
    startPosition = transform()->position();
    startParent = transform()->parent();
    lastVelocity = {0, 0};
    // Only the position is frozen, since the pointer sets it; rotation stays with the physics.
    drag::FreezeBody(gameObject(), engine::RigidbodyConstraints2D::FreezePosition, dragRigidBody,
                     savedConstraints);
    transform()->SetAsLastSibling();
    drag::SetBlocksRaycasts(gameObject(), false);
    SetDraggedPosition(eventData);
}

void DragHandelerUiRigidBody::OnDrag(engine::PointerEventData& eventData) {
    if (itemBeingDragged() == gameObject()) SetDraggedPosition(eventData);
}

void DragHandelerUiRigidBody::SetDraggedPosition(const engine::PointerEventData& eventData) {
    engine::Vector3 point;
    if (!drag::PointOnCanvas(canvas.get(), eventData, point)) return;
    transform()->SetPosition(point);
    transform()->SetRotation(canvas->transform()->rotation());
}

void DragHandelerUiRigidBody::Update() {
    if (itemBeingDragged() != gameObject() || !dragRigidBody) return;
    if (GetComponent<MeasureUISpeed>()) {
        // Remembered each frame because the release has no measurement of its own: it throws with
        // this last value.
        lastVelocity = drag::MeasuredVelocity(gameObject());
        dragRigidBody->SetVelocity(lastVelocity);
    }
}

void DragHandelerUiRigidBody::OnEndDrag(engine::PointerEventData&) {
    engine::Log::Info("OnEndDrag:{}", gameObject()->name());
    drag::ThrowBody(dragRigidBody, savedConstraints, lastVelocity);
    // Cleared only by the owner, so an ending drag does not cancel one that another instance has
    // claimed since.
    if (itemBeingDragged() == gameObject()) itemBeingDragged().Reset();
    drag::SetBlocksRaycasts(gameObject(), true);
}

}  // namespace grovekeep
