#pragma once
// Hides its object unless the local month is December or January.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/scenes/SeasonalObject.h"

namespace grovekeep {

class HideIfNotChristmas : public engine::Behaviour {
public:
    static bool IsSeason(int month) { return month == 12 || month == 1; }
    void Awake() override {
        if (!IsSeason(SeasonalObject::LocalMonth())) gameObject()->SetActive(false);
    }
};

}  // namespace grovekeep
