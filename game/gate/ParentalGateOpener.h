#pragma once
// What the three gate openers share: the canvas their popups go to (the first object tagged
// "Main Canvas" unless set), opening a popup from a template, opening the gate with this
// object as the receiver of its outcome, and the two outcome messages.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace engine {
class Canvas;
}

namespace grovekeep {

class MyPopup;
class ParentalGate;

class ParentalGateOpener : public engine::Behaviour {
public:
    void Start() override;
    void OnMessage(std::string_view message) override;

    // A popup from `popupTemplate` on the canvas: no page, no message, no callback.
    MyPopup* OpenPopup(const engine::Template& popupTemplate);
    virtual void ParentalGateAccept() = 0;
    virtual void ParentalGateCancel() = 0;

    engine::Ref<engine::Canvas> canvas;

protected:
    // Opens the gate from `gateTemplate`; its outcome comes back to this object.
    ParentalGate* OpenGate(const engine::Template& gateTemplate);
};

}  // namespace grovekeep
