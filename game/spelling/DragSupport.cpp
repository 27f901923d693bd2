/*
 * Helpers without state of their own: the caller keeps the body reference and the saved
 * constraints between freezing and throwing. FreezeBody comes first and ThrowBody closes the drag.
 */
#include "game/spelling/DragSupport.h"

#include "engine/core/GameObject.h"
#include "engine/input/PointerEventData.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/spelling/MeasureUISpeed.h"

namespace grovekeep::drag {

void FreezeBody(engine::GameObject* go, engine::RigidbodyConstraints2D freeze,
                engine::Ref<engine::Rigidbody2D>& body, engine::RigidbodyConstraints2D& saved) {
    body = go->GetComponent<engine::Rigidbody2D>();
    // Without a body the saved value is left as it was; ThrowBody then skips it too.
    if (!body) return;
    saved = body->constraints();
    body->SetConstraints(freeze);
}

void ThrowBody(engine::Ref<engine::Rigidbody2D>& body, engine::RigidbodyConstraints2D saved,
               engine::Vector2 velocity) {
    // A letter taken by a slot in the same release has its body on the way out.
    if (body && !body->IsDestroying()) {
        // Constraints are lifted before the velocity is given, so the body is free to move when it
        // receives the throw.
        body->SetConstraints(saved);
        body->SetVelocity(velocity);
    }
    // A second release without a new freeze therefore does nothing.
    body.Reset();
}

engine::Vector2 MeasuredVelocity(engine::GameObject* go) {
    auto* speed = go->GetComponent<MeasureUISpeed>();
    return speed ? engine::Vector2(speed->velocity.x, speed->velocity.y) : engine::Vector2(0, 0);
}

void SetBlocksRaycasts(engine::GameObject* go, bool blocks) {
    auto* group = go->GetComponent<engine::CanvasGroup>();
    if (!group) {
        // An object without a group needs no change to block hits, so one is added only for
        // switching blocking off, and it stays for later drags.
        if (blocks) return;
        group = go->AddComponent<engine::CanvasGroup>();
    }
    group->SetBlocksRaycasts(blocks);
}

bool PointOnCanvas(const engine::Canvas* canvas, const engine::PointerEventData& eventData,
                   engine::Vector3& point) {
    // A null canvas, or one whose transform is not a rectangle, ends in false, and both handlers
    // then leave the object where it is.
    const auto* rect =
        canvas ? dynamic_cast<const engine::RectTransform*>(canvas->transform()) : nullptr;
    return rect && engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(
                       rect, eventData.position, eventData.pressEventCamera.get(), point);
}

}  // namespace grovekeep::drag
