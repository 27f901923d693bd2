/*
 * Closes a link dialog or keeps it open, depending on how opening the link ended. CloseWhenOpened
 * arms a timer, and whichever comes first, the timer or a successful Result, closes the popup.
 */
#include "game/gate/LinkFallback.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/ui/Text.h"
#include "game/content/MyUtils.h"
#include "game/gate/ParentalGateOpenURL.h"
#include "game/scenes/MyPopup.h"

namespace grovekeep {

namespace {
constexpr const char* kClose = "CloseDialog";
}

void LinkFallback::Start() {
    HideAddress();
    if (auto* gate = GetComponent<ParentalGateOpenURL>()) {
        // The gate's callback outlives this call, so it holds a Ref that is tested before use.
        engine::Ref<LinkFallback> self(this);
        gate->onOpened = [self](const std::string& url, bool opened) {
            if (self) self->Result(url, opened);
        };
    }
}

void LinkFallback::Close() {
    CancelInvoke(kClose);
    closeWhenOpened_ = false;
    if (auto* popup = MyUtils::FindInParents<MyPopup>(gameObject())) popup->Close();
}

void LinkFallback::CloseWhenOpened() {
    closeWhenOpened_ = true;
    Invoke(kClose, waitSeconds, [this] { Close(); });
}

void LinkFallback::Result(const std::string& url, bool opened) {
    if (opened) {
        // Without CloseWhenOpened before it, a link that opened leaves the dialog as it is.
        if (closeWhenOpened_) Close();
        return;
    }
    // The pending timer would otherwise close the dialog while the address is being read.
    CancelInvoke(kClose);
    closeWhenOpened_ = false;
    engine::Log::Warning("the link could not be opened, shown to copy: {}", url);
    engine::Application::CopyToClipboard(url);
    if (labelAddress) {
        labelAddress->SetText(url);
        labelAddress->gameObject()->SetActive(true);
    }
}

void LinkFallback::HideAddress() {
    if (labelAddress) labelAddress->gameObject()->SetActive(false);
}

}  // namespace grovekeep
