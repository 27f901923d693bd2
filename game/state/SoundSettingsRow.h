#pragma once
// Binds the settings dialog's sound switch and volume slider to the sound settings: shows
// the stored values when the dialog is built (writing nothing), obeys each change at once
// and stores it (the slider's value when the finger lets go). The slider is dimmed while
// the sound is off.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Slider;
class Toggle;
}  // namespace engine

namespace grovekeep {

class SoundSettingsRow : public engine::Behaviour {
public:
    // Shows the stored values and listens to both controls (wire them first).
    void Bind();
    void OnDestroy() override;

    // --- wiring ---
    engine::Ref<engine::Toggle> soundSwitch;
    engine::Ref<engine::Slider> volume;

private:
    void ShowOnOff(bool on);

    engine::Subscription switched_, moved_, released_;
};

}  // namespace grovekeep
