#include "engine/core/ProcessState.h"

#include <utility>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

namespace {
struct Entry {
    std::string name;
    std::function<void()> reset;
};
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}
bool g_resetting = false;
}  // namespace

void ProcessState::Register(std::string name, std::function<void()> reset) {
    for (auto& e : Entries()) {
        if (e.name == name) {
            e.reset = std::move(reset);
            return;
        }
    }
    Entries().push_back({std::move(name), std::move(reset)});
}

void ProcessState::ResetAll() {
    g_resetting = true;
    struct Guard {
        ~Guard() { g_resetting = false; }
    } guard;
    Engine::ResetWorld();
    auto entries = Entries();  // a reset may register another state
    for (auto& e : entries) e.reset();
}

bool ProcessState::resetting() {
    return g_resetting;
}

}  // namespace engine
