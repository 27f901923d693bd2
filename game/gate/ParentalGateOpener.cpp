/*
 * Gives the derived openers one way to open a gate and hear its outcome. OpenGate creates the
 * popup and names this object as the gate's receiver. The gate's message later arrives in
 * OnMessage, which calls the accept or cancel override.
 */
#include "game/gate/ParentalGateOpener.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/gate/ParentalGate.h"
#include "game/scenes/MyPopup.h"
#include "game/scenes/MyPopupOpener.h"

namespace grovekeep {

void ParentalGateOpener::Start() {
    if (!canvas) canvas = engine::Ref<engine::Canvas>(MyPopupOpener::FindTaggedMainCanvas());
}

void ParentalGateOpener::OnMessage(std::string_view message) {
    if (message == ParentalGate::kAcceptMessage)
        ParentalGateAccept();
    else if (message == ParentalGate::kCancelMessage)
        ParentalGateCancel();
}

MyPopup* ParentalGateOpener::OpenPopup(const engine::Template& popupTemplate) {
    // Looked up again in case Start has not run yet or found no canvas.
    if (!canvas) canvas = engine::Ref<engine::Canvas>(MyPopupOpener::FindTaggedMainCanvas());
    return MyPopupOpener::CreatePopup(popupTemplate, canvas.get(), nullptr, "", nullptr);
}

ParentalGate* ParentalGateOpener::OpenGate(const engine::Template& gateTemplate) {
    MyPopup* popup = OpenPopup(gateTemplate);
    // Callers get null when no popup was made or it carries no ParentalGate.
    if (popup == nullptr) return nullptr;
    auto* gate = popup->GetComponent<ParentalGate>();
    if (gate != nullptr) gate->messageReceiver = engine::Ref<engine::GameObject>(gameObject());
    return gate;
}

}  // namespace grovekeep
