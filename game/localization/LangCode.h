#pragma once

#include <optional>
#include <string_view>

namespace grovekeep {

// Languages the game knows. Stored and exchanged by name ("RU", "zh_CN"), never by number.
enum class LangCode {
    EN = 0,
    RU = 1,
    UK = 2,
    DE = 3,
    FR = 4,
    ES = 5,
    KO = 6,
    zh_CN = 7,
    zh_TW = 8,
    JA = 9,
};

// The enumerator's name as written above ("EN", "zh_TW").
std::string_view LangCodeName(LangCode code);

// The code whose name equals `name` ignoring ASCII case; nullopt when none does.
std::optional<LangCode> FindLangCode(std::string_view name);

}  // namespace grovekeep
