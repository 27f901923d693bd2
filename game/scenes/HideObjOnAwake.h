#pragma once
// Hides its object when it is created.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace grovekeep {

class HideObjOnAwake : public engine::Behaviour {
public:
    void Awake() override { gameObject()->SetActive(false); }
};

}  // namespace grovekeep
