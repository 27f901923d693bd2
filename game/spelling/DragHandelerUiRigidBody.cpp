#include "game/spelling/DragHandelerUiRigidBody.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Transform.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/spelling/DragLetterHandler.h"
#include "game/spelling/MeasureUISpeed.h"

namespace grovekeep {

namespace {
struct SharedDrag {
  engine::Ref<engine::GameObject> item;
};
SharedDrag& Shared() {
  static SharedDrag state;
  static bool registered = [] {
    engine::ProcessState::Register("DragHandelerUiRigidBody", [] { state = SharedDrag{}; });
    return true;
  }();
  (void)registered;
  return state;
}
}  // namespace

engine::Ref<engine::GameObject>& DragHandelerUiRigidBody::itemBeingDragged() { return Shared().item; }

void DragHandelerUiRigidBody::OnBeginDrag(engine::PointerEventData& eventData) {
  engine::Log::Info("OnBeginDrag:{}", gameObject()->name());
  canvas = DragLetterHandler::FindInParents<engine::Canvas>(gameObject());
  if (!canvas) return;
  itemBeingDragged() = gameObject();
  startPosition = transform()->position();
  startParent = transform()->parent();
  dragRigidBody = GetComponent<engine::Rigidbody2D>();
  lastVelocity = {0, 0};
  if (dragRigidBody) {
    savedConstraints = dragRigidBody->constraints();
    dragRigidBody->SetConstraints(engine::RigidbodyConstraints2D::FreezePosition);
  }
  transform()->SetAsLastSibling();
  auto* group = GetComponent<engine::CanvasGroup>();
  if (!group) group = gameObject()->AddComponent<engine::CanvasGroup>();
  group->SetBlocksRaycasts(false);
  SetDraggedPosition(eventData);
}

void DragHandelerUiRigidBody::OnDrag(engine::PointerEventData& eventData) {
  if (itemBeingDragged() == gameObject()) SetDraggedPosition(eventData);
}

void DragHandelerUiRigidBody::SetDraggedPosition(const engine::PointerEventData& eventData) {
  auto* canvasRect = canvas ? dynamic_cast<engine::RectTransform*>(canvas->transform()) : nullptr;
  if (!canvasRect) return;
  engine::Vector3 point;
  if (!engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(
          canvasRect, eventData.position, eventData.pressEventCamera.get(), point)) {
    return;
  }
  transform()->SetPosition(point);
  transform()->SetRotation(canvasRect->rotation());
}

void DragHandelerUiRigidBody::Update() {
  if (itemBeingDragged() != gameObject() || !dragRigidBody) return;
  if (auto* speed = GetComponent<MeasureUISpeed>()) {
    lastVelocity = engine::Vector2(speed->velocity.x, speed->velocity.y);
    dragRigidBody->SetVelocity(lastVelocity);
  }
}

void DragHandelerUiRigidBody::OnEndDrag(engine::PointerEventData&) {
  engine::Log::Info("OnEndDrag:{}", gameObject()->name());
  if (dragRigidBody && !dragRigidBody->IsDestroying()) {
    dragRigidBody->SetConstraints(savedConstraints);
    dragRigidBody->SetVelocity(lastVelocity);
  }
  if (itemBeingDragged() == gameObject()) itemBeingDragged().Reset();
  dragRigidBody.Reset();
  if (auto* group = GetComponent<engine::CanvasGroup>()) group->SetBlocksRaycasts(true);
}

}  // namespace grovekeep
