/*
 * Keeps a sorted list of named reset functions and runs them after the world has been torn down.
 */
#include "engine/core/ProcessState.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"

namespace engine {

namespace {
struct Entry {
    std::string name;
    ProcessLayer layer;
    std::function<void()> reset;
};
// Kept sorted by (layer, name): the order ResetAll runs them.
std::vector<Entry>& Entries() {
    // Created on first call, because entries in other files register during static initialisation,
    // whose order between files is not fixed.
    static std::vector<Entry> entries;
    return entries;
}
bool g_resetting = false;
}  // namespace

void ProcessState::Register(std::string name, ProcessLayer layer, std::function<void()> reset) {
    auto& entries = Entries();
    for (auto& e : entries) {
        if (e.name == name) {
            // Only the function changes; the layer and position of the first registration stay.
            e.reset = std::move(reset);
            return;
        }
    }
    auto at = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) {
        return e.layer > layer || (e.layer == layer && e.name > name);
    });
    entries.insert(at, {std::move(name), layer, std::move(reset)});
}

void ProcessState::ResetAll() {
    g_resetting = true;
    struct Guard {
        // A destructor clears the flag even when a reset throws.
        ~Guard() { g_resetting = false; }
    } guard;
    Engine::ResetWorld();
    // Inserting into the live vector would invalidate the loop's iterators; a state added
    // meanwhile is not run in this pass.
    auto entries = Entries();  // a reset may register another state
    for (auto& e : entries) e.reset();
}

bool ProcessState::resetting() {
    return g_resetting;
}

std::vector<std::string> ProcessState::resetOrder() {
    std::vector<std::string> names;
    for (const auto& e : Entries()) names.push_back(e.name);
    return names;
}

}  // namespace engine
