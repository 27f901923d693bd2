#pragma once
// One platform input event as the input pass consumes it. The SDL event loop and the
// InputSimulator both produce these into the same InputQueue.

#include <string>

#include "engine/input/KeyCode.h"
#include "engine/math/Types.h"

namespace engine {

// Pointer ids: the mouse buttons are -1 (left), -2 (right), -3 (middle); touch fingers
// are 0, 1, 2, ... in the order they went down (the lowest free id is reused).
inline constexpr int kMouseLeft = -1;
inline constexpr int kMouseRight = -2;
inline constexpr int kMouseMiddle = -3;

struct InputEvent {
    // Back: the back key pressed by a button that is no key (the mouse's back button).
    enum class Kind { PointerDown, PointerMove, PointerUp, MouseMove, KeyDown, KeyUp, Text, Back };
    Kind kind = Kind::PointerMove;
    int pointerId = kMouseLeft;   // pointer events
    Vector2 position{0, 0};       // screen pixels, y up (pointer and mouse events)
    KeyCode key = KeyCode::None;  // key events
    std::string text;             // Text events (UTF-8)
    float dueTime = 0;            // unscaled time at which the event is to be handled
};

}  // namespace engine
