#pragma once
// Keyboard and pointer state of the current frame, filled by the input pass at the start
// of each frame. Escape is the back key: answer it with a BackKey handler, not by polling.

#include <string>

#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Types.h"

namespace engine {

class Input {
public:
    // The key went down during this frame.
    static bool GetKeyDown(KeyCode key);
    // The key is held.
    static bool GetKey(KeyCode key);
    // The key went up during this frame.
    static bool GetKeyUp(KeyCode key);
    // Some key (or mouse button) went down this frame.
    static bool anyKeyDown();
    // Text typed during this frame (UTF-8; "\b" for backspace, "\n" for return).
    static const std::string& inputString();
    // Mouse position in screen pixels, y up.
    static Vector2 mousePosition();
    // Mouse button 0 left, 1 right, 2 middle: down this frame / held / up this frame.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    // Fingers currently down.
    static int touchCount();

    // The input pass: forget this frame's "down"/"up" edges, then apply events.
    static void BeginFrame();
    static void Apply(const InputEvent& event);
};

}  // namespace engine
