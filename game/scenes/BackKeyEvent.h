#pragma once
// A handler of the back key (Escape, the mouse's back button): while it lives it sits on the
// engine's back-key stack, and a press reaches only the newest handler, so a popup carrying
// one answers instead of the screen under it. backKeyEvent holds the actions (closing a
// popup, returning to the menu).

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/input/BackKey.h"

namespace grovekeep {

class BackKeyEvent : public engine::Behaviour {
public:
    // Handlers alive now.
    static int backKeyLevel();

    void OnEnable() override;
    void OnDisable() override;

    engine::Event<> backKeyEvent;
    int myKeyLevel = 0;  // this handler's place in the stack (1 = the oldest)

private:
    engine::BackKey::Handle handle_;
};

}  // namespace grovekeep
