/*
 * Keeps one alert component as the process-wide instance and raises its event when the screen size
 * differs from the last one seen. Awake claims the instance and records the starting size,
 * LateUpdate compares and raises, and AddListener subscribes to whichever instance is registered
 * at that moment, so it has to run after that Awake.
 */
#include "game/content/ScreenResolutionChangeAlert.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "game/content/MyUtils.h"

namespace grovekeep {

namespace {

struct State {
    engine::Ref<ScreenResolutionChangeAlert> instance;
};

State& Raw() {
    static State state;
    return state;
}
const engine::ProcessStateEntry kReset{"ScreenResolutionChangeAlert", engine::ProcessLayer::Game,
                                       [] { Raw() = State{}; }};

}  // namespace

engine::Subscription ScreenResolutionChangeAlert::AddListener(std::function<void()> action) {
    ScreenResolutionChangeAlert* alert = Raw().instance.get();
    if (alert == nullptr) {
        engine::Log::Error(
            "ScreenResolutionChangeAlert.AddListener() without an instance in the scene");
        return {};
    }
    return alert->ResolutionChangeEvent.Subscribe(std::move(action));
}

void ScreenResolutionChangeAlert::RemoveListener(engine::Subscription& token) {
    token.Unsubscribe();
}

engine::Ref<ScreenResolutionChangeAlert> ScreenResolutionChangeAlert::instance() {
    return Raw().instance;
}

void ScreenResolutionChangeAlert::Awake() {
    State& s = Raw();
    // A destroyed instance tests as empty, so the alert of the next scene can take its place.
    if (s.instance && s.instance.get() != this) {
        engine::Log::Info("ScreenResolutionChangeAlert - only one instance should be active!");
        SetEnabled(false);
    } else {
        s.instance = this;
    }
    // The result is ignored on purpose: storing the current size here keeps the first LateUpdate
    // from reporting a change from (0, 0).
    MyUtils::IsScreenResolutionChanged(savedResolution_);
}

void ScreenResolutionChangeAlert::LateUpdate() {
    if (MyUtils::IsScreenResolutionChanged(savedResolution_)) ResolutionChangeEvent.Raise();
}

}  // namespace grovekeep
