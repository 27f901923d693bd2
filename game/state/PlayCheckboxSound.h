#pragma once
// Plays one sound when the checkbox on the same object is turned on and another when it is
// turned off. It listens from Start on, after the checkbox got its stored state, so opening
// the dialog is silent.

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class Toggle;
}  // namespace engine

namespace grovekeep {

class PlayCheckboxSound : public engine::Behaviour {
public:
    PlayCheckboxSound(std::string checkedRes = {}, std::string uncheckedRes = {})
        : audioCheckedRes(std::move(checkedRes)), audioUncheckedRes(std::move(uncheckedRes)) {}

    // Reloads both clips from the learning language's sound folder ("Sounds-UK/" or "Sounds/").
    void LoadSounds();
    // Plays the clip of the new state once.
    void OnValueChanged(bool isChecked);

    void Start() override;
    void OnDestroy() override;

    std::string audioCheckedRes;    // under the sound folder; empty keeps audioChecked
    std::string audioUncheckedRes;  // the same for audioUnchecked
    std::shared_ptr<engine::AudioClip> audioChecked;
    std::shared_ptr<engine::AudioClip> audioUnchecked;
    engine::Ref<engine::Toggle> checkbox;

private:
    engine::Subscription valueChanged_;
};

}  // namespace grovekeep
