#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "game/localization/LangCode.h"

namespace grovekeep {

// The game's texts: one table (section → language → token → text) loaded once from the
// resource "MyLocalizationData" at first use, and the current interface language.
// MyLang is the only writer of Language; the rest of the game reads through MyLang.
class MyLocalization {
public:
    // Raised when the localization resource is missing or its table cannot be loaded.
    class LoadError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    static constexpr std::string_view kDataResourceName = "MyLocalizationData";
    static constexpr std::string_view kSectionUI = "UI";
    static constexpr std::string_view kSectionAnimals = "Animals";

    // The current language (EN until MyLang settles it).
    static LangCode Language();
    // Sets the language; when it differs from the current one, OnLanguageChanged is raised
    // once, after the new value is in place.
    static void SetLanguage(LangCode value);

    // Raised after every change of Language; handlers run in subscription order.
    static engine::Event<>& OnLanguageChanged();

    // (Re)loads the whole table from resource `locDataResPath`. Throws LoadError when the
    // resource is missing, unreadable, or holds a section, language or token twice.
    static void LoadLocalizationDictionaries(std::string_view locDataResPath);
    // Empties the table.
    static void ClearLocalization();

    // The text of `token` in `section` for `langCode`; "#" + token + "#" (and an error log)
    // when the section, language or token is absent. No fallback to another language.
    static std::string GetLocalizedString(std::string_view token, LangCode langCode,
                                          std::string_view section);
    // The same for the current language and section "UI".
    static std::string GetLocalizedString(std::string_view token);
    // The same for the current language.
    static std::string GetLocalizedString(std::string_view token, std::string_view section);

    // The LangCode named `name` (any case); EN with an error log when there is none.
    static LangCode StringToLangCode(std::string_view name);
};

}  // namespace grovekeep
