#pragma once
// The parental gate: a popup that names a few different digits in words in the interface
// language ("seven, two") and asks for them on a keypad. When as many digits as asked are
// typed, the entry is judged at once and answered 0.5 s later: right closes the gate's
// popup and sends "ParentalGateAccept" from messageReceiver upwards; wrong clears the entry
// with the error sound and effect (the same digits stay). Cancel sends "ParentalGateCancel"
// upwards; the cancel control closes the popup itself.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class GameObject;
class ParticleSystem;
class Text;
}  // namespace engine

namespace grovekeep {

class ParentalGate : public engine::Behaviour {
public:
    // The outcome messages, sent to messageReceiver and each of its parents.
    static constexpr const char* kAcceptMessage = "ParentalGateAccept";
    static constexpr const char* kCancelMessage = "ParentalGateCancel";
    // Seconds between the last digit and the answer.
    static constexpr float kDecisionDelay = 0.5f;

    // The localization token naming a digit ("zero".."nine"; "???" for anything else).
    static std::string_view DigitToken(std::string_view digit);

    // Draws the digits and shows their names.
    void Start() override;
    // A key typed `digit`.
    void OnDigitEntered(const std::string& digit);
    // Bound to the cancel control.
    void Cancel();

    // The gate was passed / cancelled (the outcome of this gate, for its opener).
    bool accepted() const { return accepted_; }
    bool cancelled() const { return cancelled_; }
    // The digits joined without separator ("72").
    std::string Answer() const;

    // --- tuning ---
    int digitCount = 2;  // 1..10
    std::shared_ptr<engine::AudioClip> errorSound;

    // --- wiring ---
    engine::Ref<engine::Text> digitsToEnter;  // the digit names
    engine::Ref<engine::Text> digitsEntered;  // what has been typed
    engine::Ref<engine::ParticleSystem> particleSystem;
    engine::Ref<engine::GameObject> messageReceiver;  // set by the opener

    // --- state ---
    std::vector<std::string> digits;  // one decimal digit each; "*" not yet drawn

private:
    void Success();
    void Error();

    bool deciding_ = false;
    bool accepted_ = false;
    bool cancelled_ = false;
};

}  // namespace grovekeep
