/*
 * Holds a link while its gate is open, and opens it after a short delay once that gate reports
 * success. The outcome goes to onOpened.
 */
#include "game/gate/ParentalGateOpenURL.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "game/gate/ParentalGate.h"

namespace grovekeep {

void ParentalGateOpenURL::OpenParentalGateURL(std::string url) {
    _url = std::move(url);
    gate_ = engine::Ref<ParentalGate>(OpenGate(parentalGateTemplate));
}

void ParentalGateOpenURL::ParentalGateAccept() {
    // The message alone is not enough: the gate opened here must itself say it was passed.
    if (!gate_ || !gate_->accepted() || _url.empty()) return;
    std::string url = std::move(_url);
    _url.clear();
    // Link and gate are forgotten before the delay, so a repeated message opens nothing.
    gate_ = {};
    engine::Ref<ParentalGateOpenURL> self(this);
    Invoke("OpenURL", openUrlDelay, [self, url] {
        engine::Log::Info("Open URL: {}", url);
        engine::Application::OpenURL(url, [self, url](bool opened) {
            if (self && self->onOpened) self->onOpened(url, opened);
        });
    });
}

void ParentalGateOpenURL::ParentalGateCancel() {
    if (gate_ && !gate_->cancelled()) return;  // another gate's cancel
    _url.clear();
    gate_ = {};
}

}  // namespace grovekeep
