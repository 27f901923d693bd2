#pragma once
// Puts the interface-language text of `key` (section "UI"; the object's name when empty)
// into the object's Text, and again whenever the language changes.

#include <string>

#include "game/localization/LocalizedBehaviour.h"

namespace grovekeep {

class LocalizeText : public LocalizedBehaviour {
public:
    using LocalizedBehaviour::LocalizedBehaviour;

    // Applies the current language (nothing when it is the one applied last).
    void Localize() { ApplyCurrentLanguage(); }

private:
    void Apply(const std::string& token) override;
};

}  // namespace grovekeep
