/*
 * Decides which language the game shows and teaches, on top of MyLocalization, which holds the
 * value and the texts. The language and text getters first run InitUILanguage, which applies the
 * stored or device language once, so that the first text is not looked up in the starting EN.
 * Codes pass through RemoveUnsupportedLanguage both when set and when read, so the interface is RU
 * or UK even if the stored name is another.
 */
#include "game/localization/MyLang.h"

#include "engine/core/ProcessState.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/localization/MyLocalization.h"

namespace grovekeep {

namespace {

struct State {
    bool initialized = false;
};

State& Raw() {
    static State state;
    return state;
}
// A reset clears the flag, and the next use reads the preference again.
const engine::ProcessStateEntry kReset{"MyLang", engine::ProcessLayer::Game,
                                       [] { Raw() = State{}; }};

// Settles the interface language once per process, before the first text or card list.
void InitUILanguage() {
    State& s = Raw();
    if (s.initialized) return;
    // Set first, because SetUI_Language calls this function again and would otherwise recurse
    // without end.
    s.initialized = true;
    if (!engine::PlayerPrefs::HasKey(MyLang::kLanguageKey)) {
        // On a German device GetSystemLangCode() gives DE: the interface becomes RU while "DE" is
        // stored.
        MyLang::SetUI_Language(MyLang::GetSystemLangCode());
        return;
    }
    const std::string stored = engine::PlayerPrefs::GetString(
        MyLang::kLanguageKey, std::string(LangCodeName(MyLocalization::Language())));
    // Goes to MyLocalization directly, which leaves the stored name as it is: a stored "DE" yields
    // RU again at each start.
    MyLocalization::SetLanguage(
        MyLang::RemoveUnsupportedLanguage(MyLang::StringToLangCode(stored)));
}

}  // namespace

LangCode MyLang::UI_Language() {
    InitUILanguage();
    return RemoveUnsupportedLanguage(MyLocalization::Language());
}

void MyLang::SetUI_Language(LangCode value) {
    InitUILanguage();
    // Language handlers run inside this call, before the preference is written, so they must ask
    // UI_Language() and not read the preference.
    MyLocalization::SetLanguage(RemoveUnsupportedLanguage(value));
    engine::PlayerPrefs::SetString(kLanguageKey, std::string(LangCodeName(value)));
}

LangCode MyLang::CurrentLanguage() {
    return UI_Language();
}

LangCode MyLang::LearningLanguage() {
    return UI_Language() == LangCode::UK ? LangCode::UK : LangCode::RU;
}

std::string MyLang::CurrentLanguageStr() {
    const std::string name(LangCodeName(UI_Language()));
    return name + "/" + name;
}

std::string MyLang::Get(std::string_view name) {
    InitUILanguage();
    return MyLocalization::GetLocalizedString(name);
}

std::string MyLang::GetAnimalRowName(std::string_view name) {
    InitUILanguage();
    return MyLocalization::GetLocalizedString(name, MyLocalization::kSectionAnimals);
}

engine::SystemLanguage MyLang::GetSystemLanguage() {
    return engine::Application::systemLanguage();
}

LangCode MyLang::GetSystemLangCode() {
    return SystemLanguageToLangCode(GetSystemLanguage());
}

LangCode MyLang::SystemLanguageToLangCode(engine::SystemLanguage systemLanguage) {
    using engine::SystemLanguage;
    switch (systemLanguage) {
        case SystemLanguage::Belarusian:
        case SystemLanguage::Russian:
            return LangCode::RU;
        case SystemLanguage::Ukrainian:
            return LangCode::UK;
        case SystemLanguage::German:
            return LangCode::DE;
        case SystemLanguage::French:
            return LangCode::FR;
        case SystemLanguage::Spanish:
            return LangCode::ES;
        case SystemLanguage::Korean:
            return LangCode::KO;
        case SystemLanguage::Japanese:
            return LangCode::JA;
        // Chinese reported without a script counts as simplified.
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified:
            return LangCode::zh_CN;
        case SystemLanguage::ChineseTraditional:
            return LangCode::zh_TW;
        default:
            return LangCode::EN;
    }
}

LangCode MyLang::StringToLangCode(std::string_view name) {
    return MyLocalization::StringToLangCode(name);
}

LangCode MyLang::RemoveUnsupportedLanguage(LangCode langCode) {
    return (langCode == LangCode::RU || langCode == LangCode::UK) ? langCode : LangCode::RU;
}

}  // namespace grovekeep
