#pragma once
// Hides its object on every platform but iOS.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"

namespace grovekeep {

class HideObjIfNotIOS : public engine::Behaviour {
public:
    void Awake() override {
        if (engine::Application::platform() != engine::RuntimePlatform::IPhonePlayer)
            gameObject()->SetActive(false);
    }
};

}  // namespace grovekeep
