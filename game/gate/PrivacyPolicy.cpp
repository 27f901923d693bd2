/*
 * Builds the privacy text from a template in one of two languages and puts it on a label. The
 * paths are asked from the preferences, analytics and crash services on each call, shortened by
 * Shown and filled into the template. PrivacyPolicyText applies the result on Awake and again at
 * each language change.
 */
#include "game/gate/PrivacyPolicy.h"

#include <fmt/format.h>

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/AnalyticsClient.h"
#include "engine/services/CrashReporter.h"
#include "engine/ui/Text.h"
#include "game/localization/MyLang.h"
#include "game/localization/MyLocalization.h"
#include "game/localization/Utf8.h"

namespace grovekeep {

namespace {

// A folder as a reader knows it: the home folder as "~".
std::string Shown(const std::filesystem::path& path) {
    std::string p = path.string();
    const char* home = std::getenv("HOME");
    // An empty HOME would make the prefix "/" and match every absolute path, so it counts as
    // unset.
    if (home && *home) {
        const std::string h = home;
        // With HOME as /home/user, /home/user/data becomes ~/data; the added slash keeps
        // /home/user2/data from matching.
        if (p.rfind(h + "/", 0) == 0) return "~" + p.substr(h.size());
    }
    return p;
}

// {0} the preferences file, {1} the analytics file, {2} the crash reports' folder.
constexpr const char* kRussian =
    "Игра хранит всё только на этом компьютере:\n"
    "• настройки, успехи ребёнка (звёзды, открытые карточки) и счётчики запусков — в {0};\n"
    "• события игры (начало, итоги экзаменов, настройки) — в {1}; их можно выключить "
    "ключом --analytics off;\n"
    "• отчёты о сбоях — в {2}.\n"
    "Ничего из этого не отправляется по сети. Игра обращается к сети, только если вы сами "
    "укажете адрес удалённых настроек (--remote-settings).";
// Both templates use the same three numbers, which follow the order of the arguments in Text.
constexpr const char* kUkrainian =
    "Гра зберігає все лише на цьому комп'ютері:\n"
    "• налаштування, успіхи дитини (зірки, відкриті картки) і лічильники запусків — у {0};\n"
    "• події гри (початок, підсумки іспитів, налаштування) — у {1}; їх можна вимкнути "
    "ключем --analytics off;\n"
    "• звіти про збої — у {2}.\n"
    "Нічого з цього не надсилається мережею. Гра звертається до мережі, лише якщо ви самі "
    "вкажете адресу віддалених налаштувань (--remote-settings).";

}  // namespace

std::string PrivacyPolicy::Text(LangCode language) {
    // The template is chosen at run time, so the compiler does not check its placeholders: a
    // number without an argument throws when the text is built.
    return Utf8::KeepShortWordsWithNext(
        fmt::format(fmt::runtime(language == LangCode::UK ? kUkrainian : kRussian),
                    Shown(engine::PlayerPrefs::path()), Shown(engine::AnalyticsClient::file()),
                    Shown(engine::CrashReporter::folder())));
}

void PrivacyPolicyText::Awake() {
    Apply();
    languageChanged_ = MyLocalization::OnLanguageChanged().Subscribe([this] { Apply(); });
}

void PrivacyPolicyText::Apply() {
    // On an object without a label this does nothing.
    if (auto* text = GetComponent<engine::Text>())
        text->SetText(PrivacyPolicy::Text(MyLang::CurrentLanguage()));
}

}  // namespace grovekeep
