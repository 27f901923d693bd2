/*
 * Moves a letter under the finger in two phases timed by dragTimeCounter. During the glide,
 * pointer events only record a target and Update interpolates towards it; afterwards the pointer
 * events place the letter themselves. itemBeingDragged is the switch for both: it is set when a
 * drag begins with a canvas present and cleared on release. Update also records the velocity for
 * the throw and finishes with the clamp, dragged or not.
 */
#include "game/spelling/DragLetterHandler.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/PointerEventData.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Effector2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/spelling/DragSupport.h"
#include "game/spelling/LetterView.h"
#include "game/spelling/MeasureUISpeed.h"
#include "game/spelling/Upright.h"

namespace grovekeep {

LetterView* DragLetterHandler::Letter() {
    // A failed lookup is not remembered, so a tile added later is still found.
    if (!letter_) letter_ = GetComponent<LetterView>();
    return letter_.get();
}

DragLetterHandler* DragLetterHandler::FromEvent(const engine::PointerEventData& eventData) {
    engine::GameObject* dragged = eventData.pointerDrag.get();
    return dragged ? dragged->GetComponent<DragLetterHandler>() : nullptr;
}

void DragLetterHandler::Start() {
    canvas = FindInParents<engine::Canvas>(gameObject());
    if (engine::Transform* p = transform()->parent()) parentRT = p->rectTransform();
}

void DragLetterHandler::OnPointerDown(engine::PointerEventData&) {
    if (LetterView* l = Letter()) l->PlayLetterSound(true);
}

void DragLetterHandler::OnBeginDrag(engine::PointerEventData& eventData) {
    engine::Log::Info("OnBeginDrag:{}", gameObject()->name());
    // Leaves itemBeingDragged empty, which turns the following OnDrag calls into no-ops.
    if (!canvas) return;
    dragTimeCounter = 0;
    itemBeingDragged = gameObject();
    startPosition = transform()->position();
    startRotation = transform()->rotation();
    startParent = transform()->parent();
    lastVelocity = {0, 0};
    // Rotation is frozen too, unlike in the simpler handler, because this code turns the letter
    // upright itself.
    drag::FreezeBody(gameObject(), engine::RigidbodyConstraints2D::FreezeAll, dragRigidBody,
                     savedConstraints);
    transform()->SetAsLastSibling();
    drag::SetBlocksRaycasts(gameObject(), false);
    // The counter is still 0, so with a positive dragCorrectionTime this only gives the glide its
    // first target.
    SetDraggedPosition(eventData);
}

void DragLetterHandler::OnDrag(engine::PointerEventData& eventData) {
    if (!itemBeingDragged) return;
    SetDraggedPosition(eventData);
}

void DragLetterHandler::SetDraggedPosition(const engine::PointerEventData& eventData) {
    engine::Vector3 point;
    if (!drag::PointOnCanvas(canvas.get(), eventData, point)) return;
    // With a correction time of 0 this branch is taken from the first event, and the division in
    // Update is not reached.
    if (dragTimeCounter >= dragCorrectionTime) {
        transform()->SetPosition(point);
        transform()->SetRotation(UprightRotation());
    } else {
        correctionTargetPosition = point;
    }
}

void DragLetterHandler::OnEndDrag(engine::PointerEventData&) {
    engine::Log::Info("OnEndDrag:{}", gameObject()->name());
    drag::ThrowBody(dragRigidBody, savedConstraints, lastVelocity);
    itemBeingDragged.Reset();
    drag::SetBlocksRaycasts(gameObject(), true);
}

void DragLetterHandler::Update() {
    if (itemBeingDragged) {
        dragTimeCounter += engine::Time::deltaTime();
        if (dragTimeCounter < dragCorrectionTime) {
            float t = dragTimeCounter / dragCorrectionTime;
            float tp = engine::Mathf::Clamp01(t);
            // Measured from the start position, not the current one, so a finger that moves on
            // merely shifts the end point: 0.025 s into a 0.1 s glide the letter is a quarter of
            // the way to the latest target.
            transform()->SetPosition(startPosition +
                                     (correctionTargetPosition - startPosition) * tp);
            transform()->SetRotation(glm::slerp(startRotation, UprightRotation(), tp));
        }
        if (dragRigidBody && GetComponent<MeasureUISpeed>()) {
            lastVelocity = drag::MeasuredVelocity(gameObject());
            dragRigidBody->SetVelocity(lastVelocity);
        }
    }
    // Comes after the glide step, so a position set above is limited in the same frame.
    ClampToParent();
}

void DragLetterHandler::ClampToParent() {
    if (!parentRT) {
        // Start may not have run yet, or found no parent, so the lookup is repeated here.
        if (engine::Transform* p = transform()->parent())
            parentRT = dynamic_cast<engine::RectTransform*>(p);
    }
    if (!parentRT) return;
    engine::Vector3 scale = parentRT->localScale();
    // Both scales are divisors below.
    if (scale.x == 0 || scale.y == 0) return;
    engine::Rect area = parentRT->rect();
    float hx = area.width / scale.x * 0.5f;
    float hy = area.height / scale.y * 0.5f;
    engine::Vector3 p = transform()->localPosition();
    if (std::abs(p.x) > hx || std::abs(p.y) > hy) {
        engine::Log::Info("CLAMP! ({:.1f}, {:.1f}, {:.1f})", p.x, p.y, p.z);
        transform()->SetLocalPosition(
            {engine::Mathf::Clamp(p.x, -hx, hx), engine::Mathf::Clamp(p.y, -hy, hy), p.z});
    }
}

void DragLetterHandler::RemovePhysics() {
    SetEnabled(false);
    // The body may still be found for a while after this call; ThrowBody checks for that when the
    // same release also ends the drag.
    if (auto* body = GetComponent<engine::Rigidbody2D>()) engine::Destroy(body);
    for (auto* collider : GetComponents<engine::BoxCollider2D>()) collider->SetEnabled(false);
    for (auto* effector : GetComponents<engine::Effector2D>()) effector->SetEnabled(false);
}

}  // namespace grovekeep
