#pragma once
// Keys for a grown-up at the keyboard, on every scene: M turns the sound off and on again
// (stored like the settings dialog's switch). When the scene starts it hands the stored
// sound settings to the engine.

#include "engine/core/Behaviour.h"

namespace grovekeep {

class GrownUpKeys : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;
};

}  // namespace grovekeep
