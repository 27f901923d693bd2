/*
 * Copies the popup's message to the label once, at Start, so a message replaced later does not
 * reach it.
 */
#include "game/scenes/MyPopupMessage.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/scenes/MyPopup.h"

namespace grovekeep {

void MyPopupMessage::Start() {
    if (!myPopup) myPopup = engine::Ref<MyPopup>(GetComponentInParent<MyPopup>(true));
    auto* label = GetComponent<engine::Text>();
    if (myPopup && label != nullptr) label->SetText(myPopup->message);
}

}  // namespace grovekeep
