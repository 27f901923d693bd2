/*
 * Draws a few different digits, shows their names and compares what is typed with them. Start
 * fills digits, which Answer joins into the expected string; OnDigitEntered collects keys in the
 * digitsEntered label itself, so that text is the entry being judged. The verdict is carried out
 * after a short delay by Success or Error, and the outcome travels as a message from
 * messageReceiver upwards.
 */
#include "game/gate/ParentalGate.h"

#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/content/MyUtils.h"
#include "game/localization/MyLang.h"
#include "game/localization/Utf8.h"
#include "game/scenes/MyPopup.h"

namespace grovekeep {

namespace {

constexpr std::array<std::string_view, 10> kDigitTokens = {"zero", "one", "two",   "three", "four",
                                                           "five", "six", "seven", "eight", "nine"};

}  // namespace

std::string_view ParentalGate::DigitToken(std::string_view digit) {
    // Anything but a single character from 0 to 9, such as an empty string or "12", gets the
    // placeholder.
    if (digit.size() == 1 && digit[0] >= '0' && digit[0] <= '9')
        return kDigitTokens[static_cast<size_t>(digit[0] - '0')];
    return "???";
}

std::string ParentalGate::Answer() const {
    std::string answer;
    for (const auto& d : digits) answer += d;
    return answer;
}

void ParentalGate::Start() {
    // There are just ten different digits, so with a larger count the drawing loop below would
    // never end.
    if (digitCount < 1 || digitCount > 10) {
        engine::Log::Error("ParentalGate: digitCount {} is outside 1..10", digitCount);
        digitCount = std::clamp(digitCount, 1, 10);
    }
    // The "*" stands in places not yet drawn and equals no digit, so the search can run over the
    // whole vector.
    digits.assign(static_cast<size_t>(digitCount), "*");
    if (digitsEntered) digitsEntered->SetText("");
    // Different digits, each drawn until it differs from every one drawn before.
    for (auto& d : digits) {
        std::string drawn;
        do {
            // With "7" drawn first, a second "7" is found and drawn again, while "2" is kept:
            // Answer gives "72".
            drawn = std::to_string(engine::Random::Range(0, 10));
        } while (std::find(digits.begin(), digits.end(), drawn) != digits.end());
        d = drawn;
    }
    std::string names;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0) names += ", ";
        names += Utf8::TypographicApostrophes(MyLang::Get(DigitToken(digits[i])));  // п'ять: пʼять
    }
    if (digitsToEnter) digitsToEnter->SetText(names);
}

void ParentalGate::OnDigitEntered(const std::string& digit) {
    if (!digitsEntered) return;
    const std::string entered = digitsEntered->text() + digit;
    digitsEntered->SetText(entered);
    // Keys typed during the delay still lengthen the shown text, but start no second verdict.
    if (deciding_ || static_cast<int>(entered.size()) != digitCount) return;
    deciding_ = true;
    // Judged now and captured by value, so later keys cannot change the result.
    const bool right = entered == Answer();
    engine::Ref<ParentalGate> self(this);
    Invoke(right ? "Success" : "Error", kDecisionDelay, [self, right] {
        if (!self) return;
        if (right)
            self->Success();
        else
            self->Error();
    });
}

void ParentalGate::Error() {
    deciding_ = false;
    if (digitsEntered) digitsEntered->SetText("");
    if (particleSystem) particleSystem->Play();
    MyUtils::PlayClip(errorSound, false);
}

void ParentalGate::Success() {
    // Set before the message goes out, because ParentalGateOpenURL asks accepted() when it
    // receives it.
    accepted_ = true;
    if (auto* popup = GetComponent<MyPopup>()) popup->Close();
    if (messageReceiver) messageReceiver->SendMessageUpwards(kAcceptMessage);
}

void ParentalGate::Cancel() {
    cancelled_ = true;
    if (messageReceiver) messageReceiver->SendMessageUpwards(kCancelMessage);
}

}  // namespace grovekeep
