#pragma once
// Shows the interface language's picture "Sprites/<LANG>/<name>" in the object's Image
// (name: `spriteResName`, else the object's name), falling back to the English folder, and
// again whenever the language changes.

#include <optional>
#include <string>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "game/localization/LangCode.h"

namespace grovekeep {

class LocalizeImage : public engine::Behaviour {
public:
    // The spriteResName is read when the component is created: pass it here.
    explicit LocalizeImage(std::string spriteResName_ = {})
        : spriteResName(std::move(spriteResName_)) {}

    static constexpr const char* BASE_PATH = "Sprites/";

    // Applies the current language (nothing when it is the one applied last).
    void Localize();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    std::string spriteResName;  // picture name; empty: the object's name

private:
    void Localization_OnLanguageChanged();

    std::optional<LangCode> mLanguage;  // the language applied last
    engine::Subscription languageChanged_;
};

}  // namespace grovekeep
