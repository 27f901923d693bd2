/*
 * Fills a dropdown with languages and acts on the one picked, in one of two roles chosen by
 * IsUserInterfaceLanguageHandler. Fill rebuilds the entries together with langCodeList, and a pick
 * comes back as an index that is looked up in that list. From there a pick either switches the
 * interface language or, for English in the learning list, leads to another program or its store
 * page. A language change event runs Fill again, so order and selection are worked out afresh each
 * time.
 */
#include "game/gate/LanguageDropdownHandler.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/MyUtils.h"
#include "game/gate/About.h"
#include "game/gate/AppInfo.h"
#include "game/localization/MyLang.h"
#include "game/localization/MyLocalization.h"

namespace grovekeep {

void LanguageDropdownHandler::Start() {
    dropdown = GetComponent<engine::Dropdown>();
    if (!dropdown) {
        engine::Log::Error("LanguageDropdownHandler: no dropdown on '{}'", gameObject()->name());
        return;
    }
    // The list is filled before the handler listens, so it has its entries and selection before
    // the first pick is handled.
    Fill();
    valueChanged_ = dropdown->onValueChanged().Subscribe([this](int) { OnDropdownValueChanged(); });
    // The entries name the languages in the interface language: a switch renames them.
    languageChanged_ = MyLocalization::OnLanguageChanged().Subscribe([this] { Fill(); });
}

void LanguageDropdownHandler::Fill() {
    if (!dropdown) return;
    dropdown->ClearOptions();
    // Cleared together with the options: a pick is turned into a language by its index, so the two
    // lists must keep the same length and order.
    langCodeList.clear();
    if (IsUserInterfaceLanguageHandler) {
        DropdownAddLanguageTo(LangCode::RU);
        DropdownAddLanguageTo(LangCode::UK);
        Select(MyLang::UI_Language());
    } else {
        // The language taught now comes first; English, taught elsewhere, last.
        if (MyLang::LearningLanguage() == LangCode::UK) {
            DropdownAddLanguageTo(LangCode::UK);
            DropdownAddLanguageTo(LangCode::RU);
        } else {
            DropdownAddLanguageTo(LangCode::RU);
            DropdownAddLanguageTo(LangCode::UK);
        }
        DropdownAddLanguageTo(LangCode::EN);
        Select(MyLang::LearningLanguage());
    }
}

void LanguageDropdownHandler::OnDestroy() {
    // Both callbacks hold a bare pointer to this object, so they must end with it.
    valueChanged_.Unsubscribe();
    languageChanged_.Unsubscribe();
}

void LanguageDropdownHandler::DropdownAddLanguageTo(LangCode langCode) {
    if (!dropdown) return;
    langCodeList.push_back(langCode);
    // One name serves twice: as the localization key of the caption and as the end of the flag's
    // resource path. A language without a flag sprite still gets its entry, with text alone.
    const std::string name(LangCodeName(langCode));
    engine::Dropdown::OptionData option;
    option.text = MyLang::Get(name);
    const std::string flag = kFlagsPath + name;
    if (engine::Resources::Exists<engine::Sprite>(flag))
        option.image = engine::Resources::Load<engine::Sprite>(flag);
    dropdown->AddOptions({option});
}

void LanguageDropdownHandler::Select(LangCode code) {
    if (!dropdown) return;
    auto it = std::find(langCodeList.begin(), langCodeList.end(), code);
    // In the interface list RU, UK the code UK gives index 1; a code that is not in the list falls
    // back to the first entry.
    const int index = it == langCodeList.end() ? 0 : static_cast<int>(it - langCodeList.begin());
    // A notifying change would come back through OnDropdownValueChanged and be handled as a pick
    // by the user.
    dropdown->SetValueWithoutNotify(index);
    dropdown->RefreshShownValue();
}

void LanguageDropdownHandler::OnDropdownValueChanged() {
    if (!dropdown) return;
    const int index = dropdown->value();
    if (index < 0 || index >= static_cast<int>(langCodeList.size())) return;
    // Taken by value, because a language change runs Fill, which empties langCodeList.
    const LangCode chosen = langCodeList[static_cast<size_t>(index)];
    if (IsUserInterfaceLanguageHandler) {
        SwitchLanguage(chosen);
        return;
    }
    if (chosen == MyLang::LearningLanguage()) return;
    if (chosen == LangCode::EN) {
        Select(MyLang::LearningLanguage());  // this edition keeps teaching what it taught
        OpenAppOrAppURL();
        return;
    }
    // Russian or Ukrainian: the learning language follows the interface here.
    SwitchLanguage(chosen);
    // The refill can put the entries in another order, so the selection is found by code and not
    // by the index picked.
    Select(MyLang::LearningLanguage());
}

void LanguageDropdownHandler::SwitchLanguage(LangCode code) {
    MyLang::SetUI_Language(code);
    // A parent's choice must survive the game being closed right after it.
    engine::PlayerPrefs::Save();
}

bool LanguageDropdownHandler::OpenAppOrAppURL() {
    // An installed program comes first; when it is not found or fails to start, the store page is
    // tried.
    if (StartAppIfInstalled()) return true;
    About* about = MyUtils::FindInParents<About>(gameObject());
    if (!about) return false;
    about->OpenURL(AppInfo::OtherEditionStoreURL(AppInfo::settings().englishEditionPackageId));
    return true;
}

bool LanguageDropdownHandler::StartAppIfInstalled() {
    const std::string& package = AppInfo::settings().englishEditionPackageId;
    const std::string program =
        engine::Application::FindProgram(AppInfo::settings().englishEditionProgram);
    if (program.empty()) return false;
    engine::Log::Warning("App Installed! ->{}", package);
    engine::Log::Info("StartAppIfInstalled( {} )", package);
    engine::Log::Info("App Installed, starting!");
    // A failed start returns false, which sends OpenAppOrAppURL on to the store page.
    if (!engine::Application::StartProgram({program})) {
        engine::Log::Error("App NOT Installed ->{}  Error: {}", package, "cannot start " + program);
        return false;
    }
    engine::Log::Info("OK!");
    return true;
}

}  // namespace grovekeep
