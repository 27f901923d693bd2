#pragma once
// Keys for a grown-up at the keyboard, on every scene: M turns the sound off and on again
// (stored like the settings dialog's switch); F11 switches fullscreen on and off. When the scene
// starts it hands the stored sound settings to the engine.

#include "engine/core/Behaviour.h"

namespace grovekeep {

class GrownUpKeys : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;

    // Fullscreen on when off, off when on (F11, the settings' button); logs the new state.
    static void ToggleFullscreen();
};

}  // namespace grovekeep
