/*
 * Holds the text table and the current language in one State and answers lookups from it. The
 * public calls that need the State reach it through Ready(), which loads the table on first use,
 * so each of them can throw LoadError until a load succeeds. SetLanguage changes the value and
 * then notifies, and listeners look their texts up again. StringToLangCode stands apart: it needs
 * no State, which lets Load call it while the set-up is still running.
 */
#include "game/localization/MyLocalization.h"

#include <memory>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"
#include "game/localization/MyLocalizationData.h"

namespace grovekeep {

namespace {

using TokenMap = std::unordered_map<std::string, std::string>;
using LanguageMap = std::unordered_map<LangCode, TokenMap>;

struct State {
    bool initialized = false;
    engine::Event<> OnLanguageChanged;
    LangCode _langCode = LangCode::EN;
    std::unordered_map<std::string, LanguageMap> localizationDict;
};

// A function-local static is built at its first use, whatever the order of static initialization;
// the pointer lets a reset replace the State whole.
std::unique_ptr<State>& StatePtr() {
    static std::unique_ptr<State> state = std::make_unique<State>();
    return state;
}
// A reset drops the table, the language and the subscriptions together; references taken earlier
// from Raw() or OnLanguageChanged() become invalid.
const engine::ProcessStateEntry kReset{"MyLocalization", engine::ProcessLayer::Game,
                                       [] { StatePtr() = std::make_unique<State>(); }};

State& Raw() {
    return *StatePtr();
}

void Load(State& s, std::string_view locDataResPath) {
    const double startTime = engine::Time::realtimeSinceStartupAsDouble();
    // Without this, a retry after a load that stopped halfway would meet its own leftovers and
    // report a section twice.
    s.localizationDict.clear();

    std::shared_ptr<MyLocalizationData> data;
    try {
        data = MyLocalizationData::Load(locDataResPath);
    } catch (const MyLocalizationData::FormatError& e) {
        throw MyLocalization::LoadError(e.what());
    }
    // MyLocalizationData::Load returns null for a missing resource and throws for an unreadable
    // one.
    if (!data) {
        throw MyLocalization::LoadError("LoadLocalizationDictionaries ERROR, locDataResName == " +
                                        std::string(locDataResPath));
    }

    for (const auto& sheet : data->GoogleSheets) {
        engine::Log::Info("Load Section: {}", sheet.Name);
        auto [sectionIt, newSection] = s.localizationDict.try_emplace(sheet.Name);
        if (!newSection) {
            throw MyLocalization::LoadError("LoadLocalizationDictionaries ERROR, section twice: " +
                                            sheet.Name + " in " + std::string(locDataResPath));
        }
        for (const auto& language : sheet.LanguageList) {
            engine::Log::Info("Load Language: {}", language.Language);
            // An unknown name becomes EN, so a section holding "EN" and an unknown name is
            // rejected as having a language twice; so is one with "RU" and "ru".
            const LangCode code = MyLocalization::StringToLangCode(language.Language);
            auto [languageIt, newLanguage] = sectionIt->second.try_emplace(code);
            if (!newLanguage) {
                throw MyLocalization::LoadError(
                    "LoadLocalizationDictionaries ERROR, language twice: " +
                    std::string(LangCodeName(code)) + " in section " + sheet.Name + " of " +
                    std::string(locDataResPath));
            }
            for (const auto& value : language.LocalizedValues) {
                // Tokens are compared exactly, so "Play" and "play" are two entries.
                if (!languageIt->second.try_emplace(value.Token, value.Value).second) {
                    throw MyLocalization::LoadError(
                        "LoadLocalizationDictionaries ERROR, token twice: " + value.Token + " (" +
                        std::string(LangCodeName(code)) + ", " + sheet.Name + ") in " +
                        std::string(locDataResPath));
                }
            }
        }
    }
    engine::Log::Info("LoadLocalizationDictionaries() done, time: {:.6f}",
                      engine::Time::realtimeSinceStartupAsDouble() - startTime);
}

// The state after the first-use set-up: the table is loaded before anything reads it.
// A failed load is raised to this caller and retried by the next one.
State& Ready() {
    State& s = Raw();
    if (!s.initialized) {
        Load(s, MyLocalization::kDataResourceName);
        // Stays false when Load throws, which is what makes the next call try again.
        s.initialized = true;
    }
    return s;
}

}  // namespace

LangCode MyLocalization::Language() {
    return Ready()._langCode;
}

void MyLocalization::SetLanguage(LangCode value) {
    State& s = Ready();
    if (value == s._langCode) return;
    s._langCode = value;
    s.OnLanguageChanged.Raise();
}

engine::Event<>& MyLocalization::OnLanguageChanged() {
    return Ready().OnLanguageChanged;
}

void MyLocalization::LoadLocalizationDictionaries(std::string_view locDataResPath) {
    // On first use Ready() loads the standard table and this call then replaces it. No event is
    // raised, so texts already on screen stay until their next update.
    Load(Ready(), locDataResPath);
}

void MyLocalization::ClearLocalization() {
    // The table still counts as loaded: lookups give "#token#" until LoadLocalizationDictionaries
    // fills it.
    Ready().localizationDict.clear();
}

std::string MyLocalization::GetLocalizedString(std::string_view token, LangCode langCode,
                                               std::string_view section) {
    const State& s = Ready();
    // find() leaves the table unchanged, whereas operator[] would insert empty entries for absent
    // keys.
    const auto sectionIt = s.localizationDict.find(std::string(section));
    if (sectionIt != s.localizationDict.end()) {
        const auto languageIt = sectionIt->second.find(langCode);
        if (languageIt != sectionIt->second.end()) {
            const auto tokenIt = languageIt->second.find(std::string(token));
            if (tokenIt != languageIt->second.end()) return tokenIt->second;
        }
    }
    engine::Log::Error("GetLocalizedString() ERROR, token: {}, lang: {}, section: {}", token,
                       LangCodeName(langCode), section);
    std::string missing;
    missing.reserve(token.size() + 2);
    missing.append("#").append(token).append("#");
    return missing;
}

std::string MyLocalization::GetLocalizedString(std::string_view token) {
    return GetLocalizedString(token, Language(), kSectionUI);
}

std::string MyLocalization::GetLocalizedString(std::string_view token, std::string_view section) {
    return GetLocalizedString(token, Language(), section);
}

LangCode MyLocalization::StringToLangCode(std::string_view name) {
    if (const auto code = FindLangCode(name)) return *code;
    engine::Log::Error("StringToLangCode(), language not found: {}", name);
    return LangCode::EN;
}

}  // namespace grovekeep
