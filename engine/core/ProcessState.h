#pragma once
// ProcessState: every process-wide state (a static class's one state struct) registers a
// reset here; ResetAll() puts the whole process back to its start: first every scene and
// object is destroyed (OnDisable/OnDestroy run) and the engine's systems are dropped, then
// each registered reset runs in registration order. Tests start from ResetAll().
#include <functional>
#include <string>

namespace engine {

class ProcessState {
public:
    // Adds a reset; a second registration under the same name replaces the first.
    static void Register(std::string name, std::function<void()> reset);
    static void ResetAll();
    // True while ResetAll runs (hooks may skip work that makes no sense during teardown).
    static bool resetting();
};

namespace detail {
// Registers a reset at static initialisation: `static ProcessStateEntry entry{"Time", &Reset};`
struct ProcessStateEntry {
    ProcessStateEntry(std::string name, std::function<void()> reset) {
        ProcessState::Register(std::move(name), std::move(reset));
    }
};
}  // namespace detail

}  // namespace engine
