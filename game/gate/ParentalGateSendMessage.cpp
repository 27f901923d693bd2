/*
 * Arms itself when it opens a gate and passes the outcome on to targetObject; Send disarms before
 * sending, so a second outcome for the same opening is dropped.
 */
#include "game/gate/ParentalGateSendMessage.h"

#include "engine/core/GameObject.h"

namespace grovekeep {

void ParentalGateSendMessage::OpenParentalGate() {
    active = true;
    OpenGate(parentalGateTemplate);
}

void ParentalGateSendMessage::Send(const std::string& message) {
    if (!active) return;
    active = false;
    if (targetObject && !message.empty()) targetObject->SendMessage(message);
}

void ParentalGateSendMessage::ParentalGateAccept() {
    Send(msgAccept);
}

void ParentalGateSendMessage::ParentalGateCancel() {
    Send(msgCancel);
}

}  // namespace grovekeep
