#pragma once
// Opens a popup once the parental gate is passed (and closes popupToClose, if set). Idle
// until it opens a gate, armed until that gate reports.

#include "engine/core/Ref.h"
#include "game/gate/ParentalGateOpener.h"

namespace grovekeep {

class MyPopup;

class ParentalGateOpenPopUp : public ParentalGateOpener {
public:
    // Bound to a button.
    void OpenParentalGate();
    void ParentalGateAccept() override;
    void ParentalGateCancel() override;

    engine::Template popupParentalGate;
    engine::Template popupTemplate;
    engine::Ref<MyPopup> popupToClose;
    float openPopupDelay = 0.5f;
    bool isActive = false;
};

}  // namespace grovekeep
