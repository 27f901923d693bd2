#include "game/localization/LocalizeShowHideObj.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "game/localization/MyLang.h"

namespace grovekeep {

namespace {

// Upper case of the ASCII letters, blanks trimmed: enough to compare with "YES", which no
// other script's letters can spell.
std::string UpperTrimmed(std::string text) {
    // isspace needs a value in the unsigned char range; UTF-8 bytes can be negative as plain char.
    auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), blank));
    // base() points just past the last non-blank, so " Yes\n" has become "Yes" after this step.
    text.erase(std::find_if_not(text.rbegin(), text.rend(), blank).base(), text.end());
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

}  // namespace

void LocalizeShowHideObj::Apply(const std::string& token) {
    gameObject()->SetActive(UpperTrimmed(MyLang::Get(token)) == "YES");
}

}  // namespace grovekeep
