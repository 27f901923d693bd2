#pragma once
// What a component that follows the interface language shares: its `key` (section "UI"; the
// object's name when empty), the language it applied last, and the moments it applies
// again: when it wakes, whenever it is enabled and whenever the language changes (a hidden
// object keeps listening). The component says what applying means.

#include <optional>
#include <string>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "game/localization/LangCode.h"

namespace grovekeep {

class LocalizedBehaviour : public engine::Behaviour {
public:
    // The key is read when the component is created: pass it here.
    explicit LocalizedBehaviour(std::string key_ = {}) : key(std::move(key_)) {}

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    std::string key;  // token in section "UI"; empty: the object's name

protected:
    // Applies the current language (nothing when it is the one applied last).
    void ApplyCurrentLanguage();
    // Shows the current language's text of `token` in the component's own way.
    virtual void Apply(const std::string& token) = 0;

private:
    void Localization_OnLanguageChanged();

    std::optional<LangCode> mLanguage;  // the language applied last
    engine::Subscription languageChanged_;
};

}  // namespace grovekeep
