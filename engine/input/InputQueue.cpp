/*
 * Holds pending input events in one process-wide list; Push appends, and TakeDue splits off the
 * leading run that is due and keeps the rest for a later call.
 */
#include "engine/input/InputQueue.h"

#include "engine/core/ProcessState.h"

namespace engine {
namespace {
struct QueueState {
    std::vector<InputEvent> events;
};
QueueState& State() {
    static QueueState state;
    return state;
}
const ProcessStateEntry kReset{"InputQueue", ProcessLayer::Engine, [] { State() = {}; }};
}  // namespace

void InputQueue::Push(InputEvent event) {
    State().events.push_back(std::move(event));
}

std::vector<InputEvent> InputQueue::TakeDue(float now) {
    auto& events = State().events;
    std::vector<InputEvent> due;
    std::vector<InputEvent> later;
    // An event also waits while one pushed before it waits: the order is never changed.
    bool held = false;
    for (auto& event : events) {
        // The small tolerance absorbs float rounding. At now = 1.0, events due at 1.0, 1.5 and 0.9
        // yield just the first: the third waits behind the second.
        if (!held && event.dueTime <= now + 1e-5f) {
            due.push_back(std::move(event));
        } else {
            held = true;
            later.push_back(std::move(event));
        }
    }
    events = std::move(later);
    return due;
}

bool InputQueue::empty() {
    return State().events.empty();
}
void InputQueue::Clear() {
    State().events.clear();
}

}  // namespace engine
