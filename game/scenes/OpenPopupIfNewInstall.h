#pragma once
// Opens the welcome popup (the MyPopupOpener on the same object) `delay` seconds after it
// starts, the first time in the process only and only on a new install.

#include "engine/core/Behaviour.h"

namespace grovekeep {

class OpenPopupIfNewInstall : public engine::Behaviour {
public:
    static constexpr const char* kOpenPopup = "OpenPopup";

    void Start() override;
    // Once per process (false at process start).
    static bool runOnce();

    float delay = 0.5f;
};

}  // namespace grovekeep
