/*
 * Fills both controls from AppSettings, then passes their changes back. Either control may be
 * missing, and the other still works.
 */
#include "game/state/SoundSettingsRow.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/state/AppSettings.h"

namespace grovekeep {

void SoundSettingsRow::Bind() {
    const bool on = AppSettings::SoundOn();
    if (engine::Toggle* t = soundSwitch.get()) {
        // The value is set before subscribing and without notify, so opening the dialog stores
        // nothing.
        t->SetIsOnWithoutNotify(on);
        switched_ = t->onValueChanged().Subscribe([this](bool value) {
            AppSettings::SetSoundOn(value);
            ShowOnOff(value);
        });
    }
    if (engine::Slider* s = volume.get()) {
        s->SetValueWithoutNotify(AppSettings::SoundVolume());
        // Heard at once while the finger moves; stored when it lets go.
        moved_ = s->onValueChanged().Subscribe(
            [](float value) { AppSettings::SetSoundVolume(value, false); });
        released_ = s->onRelease().Subscribe([](float) { engine::PlayerPrefs::Save(); });
    }
    ShowOnOff(on);
}

void SoundSettingsRow::ShowOnOff(bool on) {
    if (engine::Slider* s = volume.get()) s->SetInteractable(on);
}

void SoundSettingsRow::OnDestroy() {
    switched_.Unsubscribe();
    moved_.Unsubscribe();
    // The switch handler captures this, so it must not outlive the component.
    released_.Unsubscribe();
}

}  // namespace grovekeep
