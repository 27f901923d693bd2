#include "game/localization/LangCode.h"

#include <array>
#include <utility>

namespace grovekeep {

namespace {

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

char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    }
    return true;
}

}  // namespace

std::string_view LangCodeName(LangCode code) {
    for (const auto& [value, name] : kNames) {
        if (value == code) return name;
    }
    return "EN";
}

std::optional<LangCode> FindLangCode(std::string_view name) {
    for (const auto& [value, text] : kNames) {
        if (EqualsIgnoringCase(text, name)) return value;
    }
    return std::nullopt;
}

}  // namespace grovekeep
