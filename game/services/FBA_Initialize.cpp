/*
 * Claims a process-wide flag, waits in a routine and then calls FBA::Initialize(); OnDestroy()
 * hands the claim back if the wait was cut short.
 */
#include "game/services/FBA_Initialize.h"

#include "engine/core/ProcessState.h"
#include "game/services/FBA.h"

namespace grovekeep {

namespace {

struct State {
    bool done = false;  // an FBA_Initialize has taken the start in this process
};

State& Raw() {
    static State state;
    return state;
}
const engine::ProcessStateEntry kReset{"FBA_Initialize", engine::ProcessLayer::Game,
                                       [] { Raw() = State{}; }};

}  // namespace

void FBA_Initialize::Start() {
    if (Raw().done) return;
    Raw().done = true;
    waiting_ = true;
    StartRoutine(InitializeLater());
}

engine::Routine FBA_Initialize::InitializeLater() {
    co_await engine::Seconds(kDelaySeconds);
    // Cleared before the call, so destroying the object from here on keeps the claim.
    waiting_ = false;
    FBA::Initialize();
}

void FBA_Initialize::OnDestroy() {
    // During a process reset the flag is left to the reset entry.
    if (waiting_ && !engine::ProcessState::resetting()) Raw().done = false;
}

}  // namespace grovekeep
