/*
 * Translates language codes to names and back by scanning one shared table, so both directions
 * agree on the spelling.
 */
#include "game/localization/LangCode.h"

#include <array>
#include <utility>

#include "engine/core/AsciiCase.h"

namespace grovekeep {

namespace {

// An enumerator needs its row here: without one it would be named "EN" and its own name would not
// be found.
constexpr std::array<std::pair<LangCode, std::string_view>, 10> kNames{{
    {LangCode::EN, "EN"},
    {LangCode::RU, "RU"},
    {LangCode::UK, "UK"},
    {LangCode::DE, "DE"},
    {LangCode::FR, "FR"},
    {LangCode::ES, "ES"},
    {LangCode::KO, "KO"},
    {LangCode::zh_CN, "zh_CN"},
    {LangCode::zh_TW, "zh_TW"},
    {LangCode::JA, "JA"},
}};

}  // namespace

std::string_view LangCodeName(LangCode code) {
    for (const auto& [value, name] : kNames) {
        if (value == code) return name;
    }
    return "EN";
}

std::optional<LangCode> FindLangCode(std::string_view name) {
    for (const auto& [value, text] : kNames) {
        if (engine::EqualsIgnoringAsciiCase(text, name)) return value;
    }
    return std::nullopt;
}

}  // namespace grovekeep
