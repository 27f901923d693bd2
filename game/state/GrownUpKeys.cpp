/*
 * Polls two keys each frame and passes them on to the sound settings and the render backend.
 */
#include "game/state/GrownUpKeys.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/RenderBackend.h"
#include "game/state/AppSettings.h"

namespace grovekeep {

void GrownUpKeys::Start() {
    AppSettings::ApplySound();
}

void GrownUpKeys::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::M)) AppSettings::ToggleSound();
    if (engine::Input::GetKeyDown(engine::KeyCode::F11)) ToggleFullscreen();
}

void GrownUpKeys::ToggleFullscreen() {
    engine::RenderBackend* backend = engine::RenderBackend::Current();
    if (!backend) return;
    const bool on = !backend->fullscreen();
    // Only a switch the backend accepted is logged; without a backend nothing happens.
    if (backend->SetFullscreen(on)) engine::Log::Info("Fullscreen: {}", on ? "on" : "off");
}

}  // namespace grovekeep
