#pragma once
// Switches multi-touch input of the event system on or off.

#include "engine/core/Behaviour.h"
#include "engine/input/EventSystem.h"

namespace grovekeep {

class SetUIMultitouch : public engine::Behaviour {
public:
    void Start() override {
        if (auto* events = engine::EventSystem::current()) events->SetMultiTouch(multiTouchEnabled);
    }
    bool multiTouchEnabled = false;
};

}  // namespace grovekeep
