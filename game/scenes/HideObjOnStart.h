#pragma once
// Hides its object when it starts.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace grovekeep {

class HideObjOnStart : public engine::Behaviour {
public:
    void Start() override { gameObject()->SetActive(false); }
};

}  // namespace grovekeep
