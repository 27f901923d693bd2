/*
 * Shows the credit of a card's picture in a panel and opens the credit's link.
 * ShowHideCopyrightButton supplies the credit and the button's visibility; a tap then fills the
 * panel and starts a named timer that hides it. The link handler uses the same remembered credit
 * and goes through the parental gate unless that is turned off.
 */
#include "game/study/CopyrightButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/content/WordCard.h"
#include "game/gate/ParentalGateOpenURL.h"

namespace grovekeep {

void CopyrightButton::Start() {
    // The callbacks test this reference first, so one that runs after the component is gone does
    // nothing.
    engine::Ref<CopyrightButton> self(this);
    if (auto* button = GetComponent<engine::Button>())
        showSub_ = button->onClick().Subscribe([self] {
            if (self) self->ShowCopyrightInfo();
        });
    if (linkButton)
        linkSub_ = linkButton->onClick().Subscribe([self] {
            if (self) self->OpenCopyrightURL();
        });
}

void CopyrightButton::ShowHideCopyrightButton(const WordCard* wc, bool showHide) {
    // Done before the early return below, so going from one credited card to another changes the
    // credit even though the button stays visible.
    if (wc) imageCopyright = wc->imageCopyright;
    if (gameObject()->activeSelf() == showHide) return;
    gameObject()->SetActive(showHide);
    if (!showHide) HideCopyrightInfo();
}

void CopyrightButton::ShowCopyrightInfo() {
    if (!infoText && copirightInfo)
        infoText = copirightInfo->GetComponentInChildren<engine::Text>(true);
    if (infoText) infoText->SetText(imageCopyright.ToString());
    if (copirightInfo) copirightInfo->SetActive(true);
    engine::Ref<CopyrightButton> self(this);
    // Drops the timer of an earlier tap, so each tap gives the full time: with 4 seconds, taps at
    // 0 and 3 hide the panel at 7, not at 4.
    CancelInvoke(kHideInvoke);
    Invoke(kHideInvoke, infoSeconds, [self] {
        if (self) self->HideCopyrightInfo();
    });
}

void CopyrightButton::HideCopyrightInfo() {
    CancelInvoke(kHideInvoke);
    if (copirightInfo) copirightInfo->SetActive(false);
}

void CopyrightButton::OpenCopyrightURL() {
    const std::string& url = imageCopyright.url;
    if (url.empty()) return;
    engine::Log::Info("CopyrightButton.OpenCopyrightURL() {}", url);
    if (!useParentalGate) {
        engine::Application::OpenURL(url);
    } else if (auto* gate = GetComponent<ParentalGateOpenURL>()) {
        gate->OpenParentalGateURL(url);
    } else {
        // There is no fallback to a direct open: if a gate is required and the object has none,
        // the link stays closed.
        engine::Log::Error("CopyrightButton: no parental gate to open {} through", url);
    }
}

}  // namespace grovekeep
