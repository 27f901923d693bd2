#pragma once
// ProcessState: every process-wide state (a static class's one state struct) registers a
// reset here; ResetAll() puts the whole process back to its start. Tests start from it.
//
// The one idiom: a namespace-scope entry beside the state it resets, in that state's .cpp:
//
//     const engine::ProcessStateEntry kReset{"Time", engine::ProcessLayer::Core,
//                                            [] { S() = TimeState{}; }};
//
// ResetAll runs, in this order:
//   1. Engine::ResetWorld: every scene and object is destroyed (OnDisable/OnDestroy run
//      while every state still holds its values) and the engine's systems are dropped;
//   2. the resets of ProcessLayer::Core, then Engine, then Game, then App; within a layer
//      by name, so the order never depends on which file the linker or the run touched first.
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Who owns a state; lower layers reset first (a game reset may read engine state).
enum class ProcessLayer { Core, Engine, Game, App };

class ProcessState {
public:
    // Adds a reset; a second registration under the same name replaces the first.
    static void Register(std::string name, ProcessLayer layer, std::function<void()> reset);
    static void ResetAll();
    // True while ResetAll runs (hooks may skip work that makes no sense during teardown).
    static bool resetting();
    // The names of the registered resets in the order ResetAll runs them.
    static std::vector<std::string> resetOrder();
};

// Registers a reset at static initialisation (see the idiom above).
struct ProcessStateEntry {
    ProcessStateEntry(std::string name, ProcessLayer layer, std::function<void()> reset) {
        ProcessState::Register(std::move(name), layer, std::move(reset));
    }
};

}  // namespace engine
