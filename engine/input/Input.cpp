/*
 * Keeps one process-wide snapshot of keys, mouse buttons, fingers and typed text, which the static
 * queries read without changing it. A frame begins with BeginFrame, which drops the edges and the
 * text but keeps what is held. Apply then folds in the events one by one. Held flags outlive the
 * frame, and the key edges are derived from them.
 */
#include "engine/input/Input.h"

#include <array>
#include <set>

#include "engine/core/ProcessState.h"

namespace engine {
namespace {
constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);

struct InputState {
    std::array<bool, kKeys> held{};
    std::array<bool, kKeys> down{};
    std::array<bool, kKeys> up{};
    std::array<bool, 3> mouseHeld{};
    std::array<bool, 3> mouseDown{};
    std::array<bool, 3> mouseUp{};
    bool anyDown = false;
    std::string typed;
    Vector2 mouse{0, 0};
    std::set<int> fingers;
};
InputState& S() {
    static InputState state;
    return state;
}
const ProcessStateEntry kReset{"Input", ProcessLayer::Engine, [] { S() = {}; }};

// Keeps array access in bounds: a key code at or past Count falls back to slot 0. A negative value
// would become huge in the cast to size_t and take the same path.
size_t Index(KeyCode key) {
    return static_cast<size_t>(key) < kKeys ? static_cast<size_t>(key) : 0;
}
// Maps pointer ids -1, -2, -3 to array slots 0, 1, 2; for example -3 gives 3 - 1 = 2. Other ids
// give -1, which Apply takes as a finger.
int MouseButton(int pointerId) {
    return pointerId < 0 && pointerId >= -3 ? -pointerId - 1 : -1;
}
}  // namespace

bool Input::GetKeyDown(KeyCode key) {
    return S().down[Index(key)];
}
bool Input::GetKey(KeyCode key) {
    return S().held[Index(key)];
}
bool Input::GetKeyUp(KeyCode key) {
    return S().up[Index(key)];
}
bool Input::anyKeyDown() {
    return S().anyDown;
}
const std::string& Input::inputString() {
    return S().typed;
}
Vector2 Input::mousePosition() {
    return S().mouse;
}
bool Input::GetMouseButtonDown(int button) {
    return button >= 0 && button < 3 && S().mouseDown[button];
}
bool Input::GetMouseButton(int button) {
    return button >= 0 && button < 3 && S().mouseHeld[button];
}
bool Input::GetMouseButtonUp(int button) {
    return button >= 0 && button < 3 && S().mouseUp[button];
}
int Input::touchCount() {
    return static_cast<int>(S().fingers.size());
}

void Input::BeginFrame() {
    auto& s = S();
    s.down.fill(false);
    s.up.fill(false);
    s.mouseDown.fill(false);
    s.mouseUp.fill(false);
    s.anyDown = false;
    s.typed.clear();
}

void Input::Apply(const InputEvent& event) {
    auto& s = S();
    const int button = MouseButton(event.pointerId);
    switch (event.kind) {
        case InputEvent::Kind::KeyDown:
            if (event.key == KeyCode::None) break;
            // held must be tested before it is set below, or no press would ever count as new.
            if (!s.held[Index(event.key)])
                s.down[Index(event.key)] = true;  // key repeat is not a new press
            s.held[Index(event.key)] = true;
            s.anyDown = true;
            break;
        case InputEvent::Kind::KeyUp:
            if (event.key == KeyCode::None) break;
            // Only a key known to be held gives an up edge. Down and up within one frame leave
            // both edges set and held false, so a quick press is still seen.
            if (s.held[Index(event.key)]) s.up[Index(event.key)] = true;
            s.held[Index(event.key)] = false;
            break;
        case InputEvent::Kind::Text:
            s.typed += event.text;
            break;
        case InputEvent::Kind::PointerDown:
            if (button >= 0) {
                s.mouse = event.position;
                s.mouseDown[button] = true;
                s.mouseHeld[button] = true;
                s.anyDown = true;
            } else {
                s.fingers.insert(event.pointerId);
            }
            break;
        case InputEvent::Kind::PointerUp:
            if (button >= 0) {
                s.mouse = event.position;
                if (s.mouseHeld[button]) s.mouseUp[button] = true;
                s.mouseHeld[button] = false;
            } else {
                s.fingers.erase(event.pointerId);
            }
            break;
        case InputEvent::Kind::PointerMove:
        case InputEvent::Kind::MouseMove:
            // A finger's move leaves the mouse position alone, while MouseMove sets it whatever
            // its pointerId.
            if (button >= 0 || event.kind == InputEvent::Kind::MouseMove) s.mouse = event.position;
            break;
        case InputEvent::Kind::Back:
            break;  // not a key: only BackKey hears it
    }
}

}  // namespace engine
