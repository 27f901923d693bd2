#pragma once
// Binds the settings dialog's fullscreen checkbox to the window: shows whether the window is
// fullscreen, switches it exactly as F11 does (GrownUpKeys::ToggleFullscreen, not stored) and
// follows F11 pressed while the dialog is open.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Toggle;
}  // namespace engine

namespace grovekeep {

class FullscreenSwitch : public engine::Behaviour {
public:
    // Shows the window's mode and listens to the checkbox (wire it first).
    void Bind();
    void Update() override;
    void OnDestroy() override;

    // --- wiring ---
    engine::Ref<engine::Toggle> checkbox;

private:
    engine::Subscription switched_;
};

}  // namespace grovekeep
