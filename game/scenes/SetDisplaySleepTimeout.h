#pragma once
// With NeverSleep, the screen never dims while the game runs; otherwise the system's
// setting applies.

#include "engine/core/Behaviour.h"
#include "engine/platform/Screen.h"

namespace grovekeep {

class SetDisplaySleepTimeout : public engine::Behaviour {
public:
    void Start() override {
        engine::Screen::SetSleepTimeout(NeverSleep ? engine::SleepTimeout::NeverSleep
                                                   : engine::SleepTimeout::SystemSetting);
    }
    bool NeverSleep = true;
};

}  // namespace grovekeep
