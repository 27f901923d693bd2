#pragma once
// Shows its object when the interface-language text of `key` (section "UI"; the object's
// name when empty) reads "yes" in any case and spacing, hides it otherwise, and decides
// again whenever the language changes (a hidden object keeps listening).

#include <string>

#include "game/localization/LocalizedBehaviour.h"

namespace grovekeep {

class LocalizeShowHideObj : public LocalizedBehaviour {
public:
    using LocalizedBehaviour::LocalizedBehaviour;

    // Applies the current language (nothing when it is the one applied last).
    void ShowHideObj() { ApplyCurrentLanguage(); }

private:
    void Apply(const std::string& token) override;
};

}  // namespace grovekeep
