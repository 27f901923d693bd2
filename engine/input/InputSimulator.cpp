/*
 * Turns scripted calls into timed events on the shared InputQueue. Each call goes through
 * Schedule, which advances one cursor shared by all pointers and keys, so calls run one after
 * another, not in parallel. Drag, Tap and PressKey are built from the simpler calls and differ
 * only in their delays.
 */
#include "engine/input/InputSimulator.h"

#include <algorithm>
#include <map>

#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"
#include "engine/input/InputQueue.h"

namespace engine {
namespace {
constexpr float kFrame = 1.0f / 60.0f;

struct SimulatorState {
    float cursor = 0;                  // due time of the last scheduled event
    std::map<int, Vector2> positions;  // last scheduled position per pointer
};
SimulatorState& S() {
    static SimulatorState state;
    return state;
}
const ProcessStateEntry kReset{"InputSimulator", ProcessLayer::Engine, [] { S() = {}; }};

// Advances the cursor and returns the new due time. It must run before the event is pushed, since
// an empty queue is what restarts the script. With now = 2.0, a Tap presses at about 2.008 and
// releases at 2.025, so frames at 2.017 and 2.033 take one event each.
float Schedule(float delay) {
    auto& s = S();
    const float now = Time::unscaledTime();
    // Nothing waits any more: the script starts again from now. Half a frame of slack
    // puts events a frame apart into separate frames despite rounding.
    if (InputQueue::empty() || s.cursor < now) s.cursor = now + kFrame * 0.5f;
    // A negative delay counts as 0, so due times within a script never run backwards.
    s.cursor += std::max(0.f, delay);
    return s.cursor;
}

void PushPointer(InputEvent::Kind kind, int pointerId, Vector2 position, float delay) {
    InputEvent event;
    event.kind = kind;
    event.pointerId = pointerId;
    event.position = position;
    event.dueTime = Schedule(delay);
    // Remembered at scheduling time, not when the event is handled, so a Release queued right
    // after a Move already ends at the Move's target.
    S().positions[pointerId] = position;
    InputQueue::Push(std::move(event));
}

void PushKey(InputEvent::Kind kind, KeyCode key, float delay) {
    InputEvent event;
    event.kind = kind;
    event.key = key;
    event.dueTime = Schedule(delay);
    InputQueue::Push(std::move(event));
}
}  // namespace

void InputSimulator::Press(int pointerId, Vector2 position, float delay) {
    PushPointer(InputEvent::Kind::PointerDown, pointerId, position, delay);
}

void InputSimulator::Move(int pointerId, Vector2 position, float delay) {
    PushPointer(InputEvent::Kind::PointerMove, pointerId, position, delay);
}

void InputSimulator::Release(int pointerId, float delay) {
    // A pointer that was never scheduled is released at (0, 0). The contains test keeps operator[]
    // from adding an entry for it.
    Vector2 last = S().positions.contains(pointerId) ? S().positions[pointerId] : Vector2(0, 0);
    PushPointer(InputEvent::Kind::PointerUp, pointerId, last, delay);
}

void InputSimulator::Drag(int pointerId, Vector2 from, Vector2 to, float seconds, int steps) {
    // At least one step, which also keeps the divisions below from dividing by zero.
    steps = std::max(1, steps);
    Press(pointerId, from);
    // Four steps over 0.1 s are 0.025 s apart. Ten steps would be 0.01 s apart, which the loop
    // raises to 1/60 s, so the drag then takes about 0.17 s instead.
    const float step = std::max(0.f, seconds) / static_cast<float>(steps);
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        // At least one frame apart, so every step is its own frame.
        Move(pointerId, from + (to - from) * t, std::max(step, kFrame));
    }
    Release(pointerId, kFrame);
}

void InputSimulator::Tap(int pointerId, Vector2 position, float delay) {
    Press(pointerId, position, delay);
    Release(pointerId, kFrame);
}

void InputSimulator::KeyDown(KeyCode key, float delay) {
    PushKey(InputEvent::Kind::KeyDown, key, delay);
}
void InputSimulator::KeyUp(KeyCode key, float delay) {
    PushKey(InputEvent::Kind::KeyUp, key, delay);
}

void InputSimulator::PressKey(KeyCode key) {
    KeyDown(key);
    KeyUp(key, kFrame);
}

void InputSimulator::PressBack(float delay) {
    InputEvent event;
    event.kind = InputEvent::Kind::Back;
    event.dueTime = Schedule(delay);
    InputQueue::Push(std::move(event));
}

void InputSimulator::TypeText(std::string utf8, float delay) {
    InputEvent event;
    event.kind = InputEvent::Kind::Text;
    event.text = std::move(utf8);
    event.dueTime = Schedule(delay);
    InputQueue::Push(std::move(event));
}

float InputSimulator::scheduledUntil() {
    return S().cursor;
}

}  // namespace engine
