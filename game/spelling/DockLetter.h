#pragma once
// One slot of the dock. It knows its letter, whether it is filled and which phoneme of
// the word its letter belongs to; it accepts only its own letter, pulls an accepted letter
// into place and then tells the dock. A tap plays the letter (or its phoneme).

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/input/EventHandlers.h"

namespace grovekeep {

class DockLetterController;
class DragLetterHandler;
class LetterView;

class DockLetter : public engine::Behaviour,
                   public engine::IPointerDownHandler,
                   public engine::IPointerEnterHandler,
                   public engine::IPointerExitHandler,
                   public engine::IDropHandler {
public:
    // The slot's own tile (looked up on first use and cached).
    LetterView* Letter();

    // The letter matches this undocked slot (and, with the series rule, the slot before
    // is docked).
    bool IsLetterAccepted(LetterView* letter);

    // Pulls the letter into the slot over several frames, then destroys it and tells the
    // dock. Started by a drop.
    engine::Routine CaptureLetter(engine::Ref<DragLetterHandler> dragLetter);

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnDrop(engine::PointerEventData& eventData) override;

    engine::Ref<DockLetterController> parentDock;  // set by the dock
    bool isDocked = true;                          // holds its letter (or needs none)
    int phonemeIdx = 0;      // phoneme of the card this letter belongs to; -1 for none
    float captureSpeed = 5;  // capture animation factor, per second

private:
    engine::Ref<LetterView> letter_;
};

}  // namespace grovekeep
