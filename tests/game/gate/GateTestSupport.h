#pragma once
// What gate tests share: a gate popup template with its two labels and a keypad, and a
// behaviour that records the messages reaching its object.

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/gate/ParentalGate.h"
#include "game/gate/ParentalGateDigit.h"
#include "game/scenes/MyPopup.h"

namespace grovekeep::testing {

inline engine::GameObject* GateLabel(const char* name, engine::Transform* parent) {
    auto* go = engine::GameObject::Create<engine::RectTransform>(name, parent);
    go->AddComponent<engine::Text>();
    return go;
}

// A gate popup with its two labels and a keypad of ten keys.
inline engine::GameObject* GateTemplate(engine::Transform* parent) {
    auto* go = engine::GameObject::Create<engine::RectTransform>("Gate", parent);
    go->AddComponent<MyPopup>();
    auto* gate = go->AddComponent<ParentalGate>();
    gate->digitsToEnter = engine::Ref<engine::Text>(
        GateLabel("ToEnter", go->transform())->GetComponent<engine::Text>());
    gate->digitsEntered = engine::Ref<engine::Text>(
        GateLabel("Entered", go->transform())->GetComponent<engine::Text>());
    gate->errorSound = engine::AudioClip::Create("error", 0.3);
    for (int d = 0; d < 10; ++d) {
        auto* key = engine::GameObject::Create<engine::RectTransform>("Key" + std::to_string(d),
                                                                      go->transform());
        GateLabel("Caption", key->transform());
        key->AddComponent<ParentalGateDigit>()->digit = std::to_string(d);
    }
    return go;
}

// Records the messages that reach its object.
class MessageLog : public engine::Behaviour {
public:
    void OnMessage(std::string_view message) override { messages.emplace_back(message); }
    std::vector<std::string> messages;
};

}  // namespace grovekeep::testing
