/*
 * Arms itself when it opens a gate; on accept it disarms and, after openPopupDelay, opens the
 * target popup before closing popupToClose, while an accept that arrives unarmed is ignored.
 */
#include "game/gate/ParentalGateOpenPopUp.h"

#include "game/scenes/MyPopup.h"

namespace grovekeep {

void ParentalGateOpenPopUp::OpenParentalGate() {
    isActive = true;
    OpenGate(popupParentalGate);
}

void ParentalGateOpenPopUp::ParentalGateAccept() {
    if (!isActive) return;
    isActive = false;
    engine::Ref<ParentalGateOpenPopUp> self(this);
    Invoke("OpenPopup", openPopupDelay, [self] {
        if (!self) return;
        self->OpenPopup(self->popupTemplate);
        if (self->popupToClose) self->popupToClose->Close(self->popupToClose->onDialogClosed);
    });
}

void ParentalGateOpenPopUp::ParentalGateCancel() {
    isActive = false;
}

}  // namespace grovekeep
