/*
 * Sends the user to the store page and keeps the stored flag that stops further asking. With the
 * gate, OpenURL sets isActive and hands the link to ParentalGateOpenURL; the gate's message then
 * arrives in OnMessage, which arranges the closing and stores the flag. Without it, the link opens
 * and the flag is stored at once.
 */
#include "game/gate/RateItNow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/content/MyUtils.h"
#include "game/gate/AppInfo.h"
#include "game/gate/LinkFallback.h"
#include "game/gate/ParentalGate.h"
#include "game/gate/ParentalGateOpenURL.h"
#include "game/scenes/MyPopup.h"

namespace grovekeep {

bool RateItNow::IsAppRated() {
    // A key never written reads as 0, which means not rated.
    return engine::PlayerPrefs::GetInt(kRatedKey, 0) > 0;
}

void RateItNow::SetIsAppRated(bool value) {
    engine::PlayerPrefs::SetInt(kRatedKey, value ? 1 : 0);
    engine::PlayerPrefs::Save();
}

void RateItNow::OnMessage(std::string_view message) {
    if (!isActive) return;  // a gate this dialog did not open
    if (message == ParentalGate::kAcceptMessage) {
        isActive = false;
        if (auto* fallback = GetComponent<LinkFallback>()) {
            fallback->CloseWhenOpened();
        } else {
            Invoke("CloseDialog", closeDialogDelay, [this] {
                if (auto* popup = MyUtils::FindInParents<MyPopup>(gameObject())) popup->Close();
            });
        }
        // Stored when the gate is passed, without waiting to hear whether the link opened.
        SetIsAppRated(true);
    } else if (message == ParentalGate::kCancelMessage) {
        isActive = false;
    }
}

void RateItNow::OnRateClick() {
    OpenURL(AppInfo::RateURL());
}

void RateItNow::OnDoNotAskAgainClicked() {
    SetIsAppRated(true);
}

void RateItNow::OpenURL(std::string url) {
    if (useParentalGate) {
        auto* gate = GetComponent<ParentalGateOpenURL>();
        if (!gate) {
            engine::Log::Error("RateItNow: no ParentalGateOpenURL for '{}'", url);
            return;
        }
        // Set after the check above, so a missing gate component leaves the dialog idle.
        isActive = true;
        if (auto* fallback = GetComponent<LinkFallback>()) fallback->HideAddress();
        gate->OpenParentalGateURL(std::move(url));
        return;
    }
    engine::Ref<LinkFallback> told(GetComponent<LinkFallback>());
    // The callback keeps its own copy of the address to report to the fallback.
    const std::string link = url;
    engine::Application::OpenURL(url, [told, link](bool opened) {
        if (told) told->Result(link, opened);
    });
    SetIsAppRated(true);
}

}  // namespace grovekeep
