#pragma once
// The settings dialog's language lists. The interface list (RU, UK) switches the interface
// language, and with it every screen and the learning language. The learning list offers
// the two languages this edition teaches and English, which the separate English edition
// teaches: choosing English starts that edition when it is installed, else opens its store
// page through the About dialog above (behind its gate); choosing the other of Russian and
// Ukrainian switches the learning language, which in this edition follows the interface.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/localization/LangCode.h"

namespace engine {
class Dropdown;
}

namespace grovekeep {

class LanguageDropdownHandler : public engine::Behaviour {
public:
    static constexpr const char* kFlagsPath = "Sprites/Flags/";

    explicit LanguageDropdownHandler(bool isUserInterfaceLanguageHandler = true)
        : IsUserInterfaceLanguageHandler(isUserInterfaceLanguageHandler) {}

    // Fills the list and listens to it; a language switch fills it again (the entries'
    // names are in the interface language, the taught language comes first).
    void Start() override;
    void OnDestroy() override;
    // The user picked an entry.
    void OnDropdownValueChanged();

    // Appends an entry: the UI text named after the code, the flag "Sprites/Flags/<CODE>".
    void DropdownAddLanguageTo(LangCode langCode);
    // Starts the English edition when installed, else opens its store page through the
    // About dialog on this object or above. False when neither happened.
    bool OpenAppOrAppURL();

    bool IsUserInterfaceLanguageHandler = true;
    engine::Ref<engine::Dropdown> dropdown;
    std::vector<LangCode> langCodeList;  // parallel to the list's entries

private:
    void Fill();
    // Selects the entry of `code` without notifying and refreshes the caption.
    void Select(LangCode code);
    bool StartAppIfInstalled();
    // Switches the interface (and so the learning) language and stores it at once.
    void SwitchLanguage(LangCode code);

    engine::Subscription valueChanged_;
    engine::Subscription languageChanged_;
};

}  // namespace grovekeep
