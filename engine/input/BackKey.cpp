#include "engine/input/BackKey.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"

namespace engine {
namespace {

struct Entry {
    std::uint64_t id;
    std::function<void()> handler;
};
struct BackKeyState {
    std::vector<Entry> stack;  // oldest first
    std::uint64_t nextId = 1;  // ids are never reused, so a stale handle removes nothing
};
BackKeyState& S() {
    static BackKeyState state;
    return state;
}
const ProcessStateEntry kReset{"BackKey", ProcessLayer::Engine, [] {
                                   // Ids go on counting: handles of the last run stay inert.
                                   const std::uint64_t next = S().nextId;
                                   S() = {};
                                   S().nextId = next;
                               }};

void Remove(std::uint64_t id) {
    std::erase_if(S().stack, [id](const Entry& e) { return e.id == id; });
}

}  // namespace

BackKey::Handle& BackKey::Handle::operator=(Handle&& other) noexcept {
    if (this != &other) {
        Reset();
        id_ = other.id_;
        other.id_ = 0;
    }
    return *this;
}

void BackKey::Handle::Reset() {
    if (id_ == 0) return;
    Remove(id_);
    id_ = 0;
}

BackKey::Handle::operator bool() const {
    const auto& stack = S().stack;
    return id_ != 0 &&
           std::any_of(stack.begin(), stack.end(), [this](const Entry& e) { return e.id == id_; });
}

BackKey::Handle BackKey::Register(std::function<void()> handler) {
    const std::uint64_t id = S().nextId++;
    S().stack.push_back({id, std::move(handler)});
    return Handle(id);
}

bool BackKey::Press() {
    if (S().stack.empty()) {
        Log::Debug("BackKey: pressed, no handler");
        return false;
    }
    // A copy: the handler may drop itself (and with it the stored function) while it runs.
    std::function<void()> handler = S().stack.back().handler;
    if (handler) handler();
    return true;
}

int BackKey::handlerCount() {
    return static_cast<int>(S().stack.size());
}

}  // namespace engine
