#pragma once
// Chooses the settings dialog that the popup opener on the same object opens: this
// edition's, not the English edition's.

#include "engine/core/Behaviour.h"
#include "engine/core/Template.h"

namespace grovekeep {

class SettingsDialogSelector : public engine::Behaviour {
public:
    void Start() override;

    engine::Template Spellwood_SettingsDialog;
    engine::Template Grovekeep_SettingsDialog;
};

}  // namespace grovekeep
