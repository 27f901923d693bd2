/*
 * Hands the begin, move and end of a drag unchanged to the page controller, which keeps the drag
 * state, so this component holds nothing but the reference.
 */
#include "game/study/TranslateDragEvents.h"

#include "engine/core/GameObject.h"
#include "game/study/MyPageController.h"

namespace grovekeep {

// A controller that is already set is kept; when none is found, drags are dropped.
void TranslateDragEvents::Start() {
    if (!myPageController) myPageController = engine::FindObjectOfType<MyPageController>();
}

void TranslateDragEvents::OnBeginDrag(engine::PointerEventData& eventData) {
    if (myPageController) myPageController->OnBeginDrag(eventData);
}

void TranslateDragEvents::OnDrag(engine::PointerEventData& eventData) {
    if (myPageController) myPageController->OnDrag(eventData);
}

void TranslateDragEvents::OnEndDrag(engine::PointerEventData& eventData) {
    if (myPageController) myPageController->OnEndDrag(eventData);
}

}  // namespace grovekeep
