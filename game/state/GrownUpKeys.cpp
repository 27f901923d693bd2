#include "game/state/GrownUpKeys.h"

#include "engine/input/Input.h"
#include "game/state/AppSettings.h"

namespace grovekeep {

void GrownUpKeys::Start() {
    AppSettings::ApplySound();
}

void GrownUpKeys::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::M)) AppSettings::ToggleSound();
}

}  // namespace grovekeep
