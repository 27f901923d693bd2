#include "game/gate/About.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/ui/Text.h"
#include "game/content/MyUtils.h"
#include "game/gate/AppInfo.h"
#include "game/gate/LinkFallback.h"
#include "game/gate/ParentalGate.h"
#include "game/gate/ParentalGateOpenURL.h"
#include "game/localization/MyLang.h"
#include "game/scenes/MainCanvas.h"
#include "game/scenes/MyPopup.h"
#include "game/scenes/MyPopupOpener.h"
#include "game/state/AppVersion.h"

namespace grovekeep {

std::string About::VersionLine() {
    // The version as --version prints it (the build's one version string); AppVersion's
    // stored form drops a zero patch ("0.1" for 0.1.0), which a reader would take for another
    // version.
    const std::string arg0 = std::string(LangCodeName(MyLang::LearningLanguage())) + "-" +
                             engine::Application::version();
    const std::string arg1 = MyLang::Get(kEditionLabelToken) + "+";
    const std::string format = MyLang::Get(kVersionToken);
    try {
        return fmt::format(fmt::runtime(format), arg0, arg1);
    } catch (const fmt::format_error&) {
        // A translator's broken braces must not take the dialog down.
        engine::Log::Error("About: bad VERSION_NO format '{}'", format);
        return arg0 + " " + arg1;
    }
}

void About::Start() {
    if (labelAppName) labelAppName->SetText(MyLang::Get(AppInfo::ShortName()));
    if (labelVersion) labelVersion->SetText(VersionLine());
}

void About::OnMessage(std::string_view message) {
    if (message != ParentalGate::kAcceptMessage) return;
    if (auto* fallback = GetComponent<LinkFallback>()) {
        fallback->CloseWhenOpened();
        return;
    }
    Invoke("CloseDialog", closeDialogDelay, [this] {
        if (auto* popup = MyUtils::FindInParents<MyPopup>(gameObject())) popup->Close();
    });
}

void About::OnWebsiteClick() {
    OpenURL(AppInfo::settings().website);
}
void About::OnPrivacyPolicyClick() {
    if (!AppInfo::settings().privacyPolicy.empty()) {
        OpenURL(AppInfo::settings().privacyPolicy);
        return;
    }
    // No page for it: the policy is shown here, inside the game (nothing leaves it).
    auto* popup = MyUtils::FindInParents<MyPopup>(gameObject());
    engine::Canvas* canvas = popup && popup->canvas ? popup->canvas.get() : MainCanvas::GetCanvas();
    if (privacyPolicyDialog)
        MyPopupOpener::CreatePopup(privacyPolicyDialog, canvas, {}, "", nullptr);
}
void About::OnAllApplicationsClick() {
    OpenURL(AppInfo::settings().developerPage);
}
void About::OnVKontakteClick() {
    OpenURL(AppInfo::settings().vkontakte);
}
void About::OnVKontakteBetaTestClick() {
    OpenURL(AppInfo::settings().vkontakteBetaTest);
}
void About::OnEmailClick() {
    OpenURL(AppInfo::SupportMailURL("[" + AppInfo::LongAppNameStr() + "]"));
}
void About::OnRateClick() {
    OpenURL(AppInfo::RateURL());
}

void About::OpenURL(std::string url) {
    if (url.empty()) {
        // Its key is not shown without an address; a call from elsewhere opens nothing.
        engine::Log::Warning("About: no address for this link");
        return;
    }
    auto* fallback = GetComponent<LinkFallback>();
    if (fallback) fallback->HideAddress();
    if (useParentalGate) {
        if (auto* gate = GetComponent<ParentalGateOpenURL>()) {
            gate->OpenParentalGateURL(std::move(url));
            return;
        }
        // Without its gate the dialog must not open a link unguarded.
        engine::Log::Error("About: no ParentalGateOpenURL for '{}'", url);
        return;
    }
    engine::Ref<LinkFallback> told(fallback);
    const std::string link = url;
    engine::Application::OpenURL(url, [told, link](bool opened) {
        if (told) told->Result(link, opened);
    });
}

}  // namespace grovekeep
