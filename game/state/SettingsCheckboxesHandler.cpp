/*
 * Ties one checkbox to the AppSettings value picked by valueToChange. Awake finds the checkbox,
 * shows the current value and then subscribes; from then on each toggle goes through
 * OnValueChanged to the matching setter, until OnDestroy ends the subscription.
 */
#include "game/state/SettingsCheckboxesHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Toggle.h"
#include "game/state/AppSettings.h"

namespace grovekeep {

void SettingsCheckboxesHandler::Awake() {
    checkbox = GetComponent<engine::Toggle>();
    // Runs before the subscription and sets the box without notifying, so showing the value does
    // not write it back.
    InitCheckboxState();
    if (checkbox)
        valueChanged_ =
            checkbox->onValueChanged().Subscribe([this](bool on) { OnValueChanged(on); });
}

void SettingsCheckboxesHandler::OnDestroy() {
    // The callback captures a bare this and would otherwise be left pointing at a destroyed
    // component.
    valueChanged_.Unsubscribe();
}

void SettingsCheckboxesHandler::InitCheckboxState() {
    if (!checkbox) return;
    switch (valueToChange) {
        case SettingsValues::assembleLettersInSeries:
            checkbox->SetIsOnWithoutNotify(AppSettings::AssembleLettersInSeries());
            return;
        case SettingsValues::Phonics:
            checkbox->SetIsOnWithoutNotify(AppSettings::UsePhonics());
            return;
        case SettingsValues::UseAmericanZ:
            // May show the device-language default, which is stored only once the user toggles the
            // box.
            checkbox->SetIsOnWithoutNotify(AppSettings::UseAmericanZ());
            return;
    }
    // Each named value returns above, so this is reached only by a number outside the enum; the
    // checkbox then keeps its state.
    engine::Log::Error("SettingsCheckboxesHandler - unknown valueToChange");
}

void SettingsCheckboxesHandler::OnValueChanged(bool isChecked) {
    // Keep these cases in step with InitCheckboxState: a value handled in only one of them would
    // be shown but not saved, or saved but not shown.
    switch (valueToChange) {
        case SettingsValues::UseAmericanZ:
            AppSettings::SetUseAmericanZ(isChecked);
            return;
        case SettingsValues::Phonics:
            AppSettings::SetUsePhonics(isChecked);
            return;
        case SettingsValues::assembleLettersInSeries:
            AppSettings::SetAssembleLettersInSeries(isChecked);
            return;
    }
    engine::Log::Error("SettingsCheckboxesHandler - unknown valueToChange");
}

}  // namespace grovekeep
