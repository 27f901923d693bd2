/*
 * Activates or deactivates its own object by whether a localized text reads "YES". The
 * subscription made in Awake lasts until OnDestroy, so a language change can also bring back an
 * object hidden earlier.
 */
#include "game/localization/LocalizeShowHideObj.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "game/localization/MyLang.h"
#include "game/localization/MyLocalization.h"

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

void LocalizeShowHideObj::Awake() {
    ShowHideObj();
    languageChanged_ =
        MyLocalization::OnLanguageChanged().Subscribe([this] { Localization_OnLanguageChanged(); });
}

void LocalizeShowHideObj::OnEnable() {
    ShowHideObj();
}

void LocalizeShowHideObj::OnDestroy() {
    languageChanged_.Unsubscribe();
}

void LocalizeShowHideObj::Localization_OnLanguageChanged() {
    ShowHideObj();
}

void LocalizeShowHideObj::ShowHideObj() {
    const LangCode language = MyLang::CurrentLanguage();
    if (mLanguage == language) return;
    // Set before SetActive, so an OnEnable that follows from it stops at the check above.
    mLanguage = language;
    const std::string& token = key.empty() ? gameObject()->name() : key;
    // An absent token comes back as "#token#", which is not "YES", so the object is hidden.
    gameObject()->SetActive(UpperTrimmed(MyLang::Get(token)) == "YES");
}

}  // namespace grovekeep
