/*
 * At start it writes Grovekeep_SettingsDialog into the popupTemplate of the MyPopupOpener beside
 * it; with no opener it logs an error and changes nothing.
 */
#include "game/scenes/SettingsDialogSelector.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/scenes/MyPopupOpener.h"

namespace grovekeep {

void SettingsDialogSelector::Start() {
    auto* mpo = GetComponent<MyPopupOpener>();
    if (!mpo) {
        engine::Log::Error("SettingsDialogSelector: mpo == null");
        return;
    }
    mpo->popupTemplate = Grovekeep_SettingsDialog;
}

}  // namespace grovekeep
