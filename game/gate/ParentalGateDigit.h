#pragma once
// One key of the parental gate's keypad: its caption shows its digit, a click types it, and
// so does the same digit typed on a hardware keyboard (number row or keypad).

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace grovekeep {

class ParentalGate;

class ParentalGateDigit : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;
    // Bound to the key's click.
    void OnButtonPressed();

    std::string digit;                       // what the key types: one digit
    engine::Ref<engine::Text> numberText;    // if not set, the first label among the children
    engine::Ref<ParentalGate> parentalGate;  // if not set, the first gate among the parents
};

}  // namespace grovekeep
