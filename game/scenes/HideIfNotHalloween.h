#pragma once
// Hides its object unless the local month is October.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/scenes/SeasonalObject.h"

namespace grovekeep {

class HideIfNotHalloween : public engine::Behaviour {
public:
    static bool IsSeason(int month) { return month == 10; }
    void Awake() override {
        if (!IsSeason(SeasonalObject::LocalMonth())) gameObject()->SetActive(false);
    }
};

}  // namespace grovekeep
