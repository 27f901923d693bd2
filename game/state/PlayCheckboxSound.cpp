/*
 * Answers each change of a checkbox with a sound. Start finds the checkbox and subscribes to it,
 * OnValueChanged loads the clips and plays the one for the new state, and OnDestroy ends the
 * subscription.
 */
#include "game/state/PlayCheckboxSound.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"
#include "game/content/MyUtils.h"
#include "game/localization/MyLang.h"

namespace grovekeep {

void PlayCheckboxSound::Start() {
    checkbox = GetComponent<engine::Toggle>();
    if (checkbox)
        valueChanged_ =
            checkbox->onValueChanged().Subscribe([this](bool on) { OnValueChanged(on); });
}

void PlayCheckboxSound::OnDestroy() {
    // The callback holds a bare this, so it must not outlive the component.
    valueChanged_.Unsubscribe();
}

void PlayCheckboxSound::LoadSounds() {
    const std::string folder =
        MyLang::LearningLanguage() == LangCode::UK ? "Sounds-UK/" : "Sounds/";
    if (!audioCheckedRes.empty())
        audioChecked = MyUtils::LoadAudioClipFromRes(folder + audioCheckedRes);
    if (!audioUncheckedRes.empty())
        audioUnchecked = MyUtils::LoadAudioClipFromRes(folder + audioUncheckedRes);
}

void PlayCheckboxSound::OnValueChanged(bool isChecked) {
    // Loading at each change, not once in Start, lets a switch of the learning language take
    // effect at the next toggle.
    LoadSounds();
    MyUtils::PlayClip(isChecked ? audioChecked : audioUnchecked, false);
}

}  // namespace grovekeep
