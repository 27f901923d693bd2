#pragma once
// Quits the game on two back presses within half a second; after a single press it shows
// the "PressAgainToExit" toast (a NativeShowToast on the same object), and a press while that
// toast is on screen quits too. It sits at the bottom
// of the back-key stack: a press reaches it only when no newer handler (an open popup) is
// alive. The window's close button quits at once, without it.

#include "engine/core/Behaviour.h"
#include "engine/input/BackKey.h"

namespace grovekeep {

class QuitOnDoubleBackKey : public engine::Behaviour {
public:
    static constexpr float kDoublePressSeconds = 0.5f;
    static constexpr const char* kToastToken = "PressAgainToExit";

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    // A press of the back key that reached this handler.
    void OnBackKey();

    float startTime = -1;  // real time of a pending first press; -1: none

private:
    // The "press again" toast is on screen.
    bool IsToastShowing() const;

    engine::BackKey::Handle handle_;
};

}  // namespace grovekeep
