#pragma once
// Hides its object unless the build is for the Google Play store (the Android build):
// the desktop build hides it.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"

namespace grovekeep {

class HideIfNotGooglePlay : public engine::Behaviour {
public:
    void Awake() override {
        if (engine::Application::platform() != engine::RuntimePlatform::Android)
            gameObject()->SetActive(false);
    }
};

}  // namespace grovekeep
