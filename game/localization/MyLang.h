#pragma once

#include <string>
#include <string_view>

#include "engine/platform/Application.h"
#include "game/localization/LangCode.h"

namespace grovekeep {

// The interface and learning languages. On first use the interface language is taken from
// the stored choice ("LanguageUI") or, on a first start, from the device language. This
// edition shows Russian or Ukrainian and teaches the language of the interface.
class MyLang {
public:
    static constexpr const char* kLanguageKey = "LanguageUI";

    // The interface language: MyLocalization::Language() limited to RU and UK.
    static LangCode UI_Language();
    // Switches the interface to RemoveUnsupportedLanguage(value) (raising the language change
    // when it differs) and stores the name of `value` itself under "LanguageUI" (no flush).
    static void SetUI_Language(LangCode value);
    // Same as UI_Language().
    static LangCode CurrentLanguage();
    // UK when the interface is Ukrainian, else RU.
    static LangCode LearningLanguage();
    // "RU/RU": the interface language name twice, for the long application name.
    static std::string CurrentLanguageStr();

    // Text of `name` in section "UI" for the current language ("#name#" when absent).
    static std::string Get(std::string_view name);
    // Word row of card resource `name` (section "Animals") for the current language.
    static std::string GetAnimalRowName(std::string_view name);

    // The device's system language as the platform reports it.
    static engine::SystemLanguage GetSystemLanguage();
    // SystemLanguageToLangCode(GetSystemLanguage()).
    static LangCode GetSystemLangCode();
    // Belarusian and Russian → RU, Ukrainian → UK, the others of LangCode by name, else EN.
    static LangCode SystemLanguageToLangCode(engine::SystemLanguage systemLanguage);
    // As MyLocalization::StringToLangCode.
    static LangCode StringToLangCode(std::string_view name);
    // RU and UK unchanged; every other code becomes RU.
    static LangCode RemoveUnsupportedLanguage(LangCode langCode);
};

}  // namespace grovekeep
