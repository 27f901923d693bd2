#pragma once
// Sends a named message to targetObject alone once the parental gate is passed
// (msgAccept) or cancelled (msgCancel). Idle until it opens a gate, armed until that gate
// reports.

#include <string>

#include "engine/core/Ref.h"
#include "game/gate/ParentalGateOpener.h"

namespace engine {
class GameObject;
}

namespace grovekeep {

class ParentalGateSendMessage : public ParentalGateOpener {
public:
    // Bound to a button.
    void OpenParentalGate();
    void ParentalGateAccept() override;
    void ParentalGateCancel() override;

    engine::Template parentalGateTemplate;
    engine::Ref<engine::GameObject> targetObject;
    std::string msgAccept = "OnParentalGateAccept";
    std::string msgCancel = "OnParentalGateCancel";
    bool active = false;

private:
    void Send(const std::string& message);
};

}  // namespace grovekeep
