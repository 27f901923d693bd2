#pragma once
// Puts the interface-language text of `key` (section "UI"; the object's name when empty)
// into the object's Text, and again whenever the language changes.

#include <optional>
#include <string>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "game/localization/LangCode.h"

namespace grovekeep {

class LocalizeText : public engine::Behaviour {
public:
    // The key is read when the component is created: pass it here.
    explicit LocalizeText(std::string key_ = {}) : key(std::move(key_)) {}

    // Applies the current language (nothing when it is the one applied last).
    void Localize();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    std::string key;  // token in section "UI"; empty: the object's name

private:
    void Localization_OnLanguageChanged();

    std::optional<LangCode> mLanguage;  // the language applied last
    engine::Subscription languageChanged_;
};

}  // namespace grovekeep
