/*
 * Maps between languages and text with two constant tables searched from the top.
 * ParseSystemLanguage compares the whole text with the names first, then splits it as a locale and
 * looks up its language code; ToString uses the name table alone. Neither keeps state, and both
 * end in Unknown when nothing matches.
 */
#include "engine/platform/SystemLanguage.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace engine {

namespace {

// The array size has to equal the number of rows. A size too large would add rows of {Afrikaans,
// ""}, and empty text would then parse as Afrikaans; one too small does not compile. A new
// language needs a row here to be printed or parsed by name.
constexpr std::array<std::pair<SystemLanguage, std::string_view>, 43> kNames{{
    {SystemLanguage::Afrikaans, "Afrikaans"},
    {SystemLanguage::Arabic, "Arabic"},
    {SystemLanguage::Basque, "Basque"},
    {SystemLanguage::Belarusian, "Belarusian"},
    {SystemLanguage::Bulgarian, "Bulgarian"},
    {SystemLanguage::Catalan, "Catalan"},
    {SystemLanguage::Chinese, "Chinese"},
    {SystemLanguage::Czech, "Czech"},
    {SystemLanguage::Danish, "Danish"},
    {SystemLanguage::Dutch, "Dutch"},
    {SystemLanguage::English, "English"},
    {SystemLanguage::Estonian, "Estonian"},
    {SystemLanguage::Faroese, "Faroese"},
    {SystemLanguage::Finnish, "Finnish"},
    {SystemLanguage::French, "French"},
    {SystemLanguage::German, "German"},
    {SystemLanguage::Greek, "Greek"},
    {SystemLanguage::Hebrew, "Hebrew"},
    {SystemLanguage::Hungarian, "Hungarian"},
    {SystemLanguage::Icelandic, "Icelandic"},
    {SystemLanguage::Indonesian, "Indonesian"},
    {SystemLanguage::Italian, "Italian"},
    {SystemLanguage::Japanese, "Japanese"},
    {SystemLanguage::Korean, "Korean"},
    {SystemLanguage::Latvian, "Latvian"},
    {SystemLanguage::Lithuanian, "Lithuanian"},
    {SystemLanguage::Norwegian, "Norwegian"},
    {SystemLanguage::Polish, "Polish"},
    {SystemLanguage::Portuguese, "Portuguese"},
    {SystemLanguage::Romanian, "Romanian"},
    {SystemLanguage::Russian, "Russian"},
    {SystemLanguage::SerboCroatian, "SerboCroatian"},
    {SystemLanguage::Slovak, "Slovak"},
    {SystemLanguage::Slovenian, "Slovenian"},
    {SystemLanguage::Spanish, "Spanish"},
    {SystemLanguage::Swedish, "Swedish"},
    {SystemLanguage::Thai, "Thai"},
    {SystemLanguage::Turkish, "Turkish"},
    {SystemLanguage::Ukrainian, "Ukrainian"},
    {SystemLanguage::Vietnamese, "Vietnamese"},
    {SystemLanguage::ChineseSimplified, "ChineseSimplified"},
    {SystemLanguage::ChineseTraditional, "ChineseTraditional"},
    {SystemLanguage::Unknown, "Unknown"},
}};

// ISO 639 codes of the locales.
constexpr std::array<std::pair<std::string_view, SystemLanguage>, 44> kCodes{{
    {"af", SystemLanguage::Afrikaans},
    {"ar", SystemLanguage::Arabic},
    {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian},
    {"bg", SystemLanguage::Bulgarian},
    {"ca", SystemLanguage::Catalan},
    {"zh", SystemLanguage::ChineseSimplified},
    {"cs", SystemLanguage::Czech},
    {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},
    {"et", SystemLanguage::Estonian},
    {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},
    {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},
    {"he", SystemLanguage::Hebrew},
    {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},
    {"is", SystemLanguage::Icelandic},
    {"id", SystemLanguage::Indonesian},
    {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},
    {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian},
    {"nb", SystemLanguage::Norwegian},
    {"nn", SystemLanguage::Norwegian},
    {"no", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},
    {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},
    {"ru", SystemLanguage::Russian},
    {"sh", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian},
    {"sr", SystemLanguage::SerboCroatian},
    {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian},
    {"es", SystemLanguage::Spanish},
    {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},
    {"tr", SystemLanguage::Turkish},
    {"uk", SystemLanguage::Ukrainian},
}};

std::string Lower(std::string_view s) {
    std::string out(s);
    // std::tolower is undefined for negative values, which a plain char can hold for bytes above
    // 127, hence the cast to unsigned char.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

// The view points at a string literal in the table, so it stays valid for the whole run.
std::string_view ToString(SystemLanguage language) {
    for (const auto& [lang, name] : kNames)
        if (lang == language) return name;
    return "Unknown";
}

SystemLanguage ParseSystemLanguage(std::string_view text) {
    std::string lower = Lower(text);
    // Full names are tried before codes, so "Chinese" gives the general Chinese, while the code
    // "zh" gives ChineseSimplified or ChineseTraditional.
    for (const auto& [lang, name] : kNames)
        if (Lower(name) == lower) return lang;
    if (lower == "vi") return SystemLanguage::Vietnamese;
    // "ll[_CC][.codeset][@modifier]"
    size_t end = lower.find_first_of("_.@-");
    // With no separator end is npos and the whole text is the code. "uk_UA.UTF-8" is lowered
    // first, end is 2 and the code is "uk".
    std::string code = lower.substr(0, end);
    // A country is read only after '_' or '-'. In "uk_ua.utf-8" the next '.' is at 5, so 5 - 2 - 1
    // = 2 characters give "ua". In "zh_tw" there is none, the length becomes huge and substr cuts
    // it to the end of the text. "ca@valencia" has no country.
    std::string country = end != std::string::npos && (lower[end] == '_' || lower[end] == '-')
                              ? lower.substr(end + 1, lower.find_first_of(".@", end + 1) - end - 1)
                              : "";
    // Has to come before the table search, where "zh" stands for ChineseSimplified: "zh_TW" stops
    // here, "zh_CN" goes on to the table.
    if (code == "zh" && (country == "tw" || country == "hk" || country == "mo"))
        return SystemLanguage::ChineseTraditional;
    // Vietnamese has no row in kCodes; this catches its longer forms, such as "vi_VN.UTF-8".
    if (code == "vi") return SystemLanguage::Vietnamese;
    for (const auto& [c, lang] : kCodes)
        if (c == code) return lang;
    // "C.UTF-8" ends here: its code "c" is in no row.
    return SystemLanguage::Unknown;
}

}  // namespace engine
