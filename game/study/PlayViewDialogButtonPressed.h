#pragma once
// The buttons of the play/view dialog that a replayed level's first page opens. Each closes
// the popup that holds it and, once the popup has closed, tells the page that opened it:
// play (and close) plays the level card by card, view shows every card finished; the exam
// button goes to the exam.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace grovekeep {

class MyPopup;

class PlayViewDialogButtonPressed : public engine::Behaviour {
public:
    void ButtonPlayPressed();
    void ButtonViewPressed();
    void ButtonClosePressed();
    void ButtonExamPressed();

    // --- wiring ---
    engine::Ref<MyPopup> popup;  // the popup holding the buttons; found upwards when not set

private:
    MyPopup* Popup();
    // Closes the popup; then the page's OnPopupClose(play), when the popup has a page.
    void CloseAndTell(bool play);
};

}  // namespace grovekeep
