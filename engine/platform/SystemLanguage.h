#pragma once
// SystemLanguage: the device's interface language, with the familiar names.
#include <string_view>

namespace engine {

enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Unknown,
};

// "Russian", "Ukrainian", ...
std::string_view ToString(SystemLanguage language);
// From a POSIX locale ("uk_UA.UTF-8", "ru", "zh_TW") or a name ("Ukrainian", any case).
// Unknown when neither ("C", "POSIX", "", rubbish).
SystemLanguage ParseSystemLanguage(std::string_view localeOrName);

}  // namespace engine
