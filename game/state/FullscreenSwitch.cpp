/*
 * Keeps the checkbox equal to the window's real state, which is read from the render backend each
 * time and never remembered here. Without a backend the window counts as not fullscreen.
 */
#include "game/state/FullscreenSwitch.h"

#include "engine/render/RenderBackend.h"
#include "engine/ui/Toggle.h"
#include "game/state/GrownUpKeys.h"

namespace grovekeep {

namespace {

bool WindowIsFullscreen() {
    const engine::RenderBackend* backend = engine::RenderBackend::Current();
    return backend && backend->fullscreen();
}

}  // namespace

void FullscreenSwitch::Bind() {
    engine::Toggle* t = checkbox.get();
    if (!t) return;
    t->SetIsOnWithoutNotify(WindowIsFullscreen());
    // The new checkbox value is ignored, because ToggleFullscreen works from the window's own
    // state.
    switched_ = t->onValueChanged().Subscribe([this](bool) {
        GrownUpKeys::ToggleFullscreen();
        // A refused switch leaves the window as it was; the box says so.
        if (engine::Toggle* box = checkbox.get()) box->SetIsOnWithoutNotify(WindowIsFullscreen());
    });
}

void FullscreenSwitch::Update() {
    engine::Toggle* t = checkbox.get();
    // Setting without notify keeps this correction from switching the window again.
    if (t && t->isOn() != WindowIsFullscreen()) t->SetIsOnWithoutNotify(WindowIsFullscreen());
}

void FullscreenSwitch::OnDestroy() {
    switched_.Unsubscribe();
}

}  // namespace grovekeep
