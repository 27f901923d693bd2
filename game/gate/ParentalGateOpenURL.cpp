/*
 * Holds one link together with the gate opened for it, and opens the link after openUrlDelay once
 * that gate is accepted.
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
    // Another gate's accept can arrive here too, so the flag of this object's own gate decides.
    if (!gate_ || !gate_->accepted() || _url.empty()) return;
    std::string url = std::move(_url);
    _url.clear();
    gate_ = {};
    Invoke("OpenURL", openUrlDelay, [url] {
        engine::Log::Info("Open URL: {}", url);
        engine::Application::OpenURL(url);
    });
}

void ParentalGateOpenURL::ParentalGateCancel() {
    if (gate_ && !gate_->cancelled()) return;  // another gate's cancel
    _url.clear();
    gate_ = {};
}

}  // namespace grovekeep
