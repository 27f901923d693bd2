#pragma once
// Binds the settings dialog's checkbox on the same object to one of the user's settings:
// shows the stored value when the dialog is built, writes each toggle at once.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Toggle;
}

namespace grovekeep {

class SettingsCheckboxesHandler : public engine::Behaviour {
public:
    enum class SettingsValues { UseAmericanZ = 0, Phonics = 1, assembleLettersInSeries = 2 };

    // The setting is read when the component is created: pass it here.
    explicit SettingsCheckboxesHandler(SettingsValues valueToChange_ = SettingsValues::Phonics)
        : valueToChange(valueToChange_) {}

    // Sets the checkbox to the stored value without writing anything.
    void InitCheckboxState();
    // Writes the checkbox's new state to the setting.
    void OnValueChanged(bool isChecked);

    void Awake() override;
    void OnDestroy() override;

    SettingsValues valueToChange;
    engine::Ref<engine::Toggle> checkbox;  // found on the same object when created

private:
    engine::Subscription valueChanged_;
};

}  // namespace grovekeep
