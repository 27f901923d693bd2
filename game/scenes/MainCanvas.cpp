/*
 * Holds one process-wide reference to the main canvas, set in Awake and read through the static
 * getters. The registering component is remembered as owner, and its OnDestroy clears the entry.
 */
#include "game/scenes/MainCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"

namespace grovekeep {

namespace {

struct State {
    engine::Ref<engine::Canvas> instance;
    const MainCanvas* owner = nullptr;  // the component that registered instance
};

State& Raw() {
    static State state = State{};
    return state;
}

const engine::ProcessStateEntry kReset{"MainCanvas", engine::ProcessLayer::Game,
                                       [] { Raw() = State{}; }};

}  // namespace

engine::Canvas* MainCanvas::GetCanvas() {
    engine::Canvas* c = canvas();
    if (c == nullptr) engine::Log::Error("MainCanvas.GetCanvas() == null");
    return c;
}

engine::Canvas* MainCanvas::canvas() {
    return Raw().instance.get();
}

void MainCanvas::Awake() {
    State& s = Raw();
    // Both checks come before any change to the state, so a throw leaves an existing registration
    // as it was.
    if (s.instance) throw MainCanvasException("MainCanvas: Duplicate");
    auto* c = GetComponent<engine::Canvas>();
    if (c == nullptr) throw MainCanvasException("MainCanvas: Canvas script not found");
    s.instance = engine::Ref<engine::Canvas>(c);
    s.owner = this;
}

void MainCanvas::OnDestroy() {
    State& s = Raw();
    // A duplicate that threw in Awake is not the owner, so destroying it leaves the first canvas
    // registered.
    if (s.owner == this) s = State{};
}

}  // namespace grovekeep
