#include "game/gate/ParentalGateDigit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/gate/ParentalGate.h"

namespace grovekeep {

void ParentalGateDigit::Start() {
    if (!numberText)
        numberText = engine::Ref<engine::Text>(GetComponentInChildren<engine::Text>(true));
    if (!parentalGate)
        parentalGate = engine::Ref<ParentalGate>(GetComponentInParent<ParentalGate>(true));
}

void ParentalGateDigit::Update() {
    if (numberText && numberText->text() != digit) numberText->SetText(digit);
    // Typed text comes only from keys; the keypad's digits have no key code of their own.
    const std::string& typed = engine::Input::inputString();
    if (!typed.empty() && typed == digit) {
        engine::Log::Info("KeyPress: {}", typed);
        OnButtonPressed();
    }
}

void ParentalGateDigit::OnButtonPressed() {
    if (parentalGate) parentalGate->OnDigitEntered(digit);
}

}  // namespace grovekeep
