#pragma once
// Drives input from code (tests, the autoplay child): the events go into the same queue
// the platform's events go to and are handled by the input pass of later frames.
// Calls form a script: each is scheduled after what is still waiting, plus its delay.

#include <string>

#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Types.h"

namespace engine {

class InputSimulator {
public:
    // Pointer `pointerId` (mouse -1/-2/-3, finger 0, 1, ...) goes down at a screen point
    // (pixels, y up).
    static void Press(int pointerId, Vector2 screenPosition, float delaySeconds = 0);
    static void Move(int pointerId, Vector2 screenPosition, float delaySeconds = 0);
    // Up where the pointer last was.
    static void Release(int pointerId, float delaySeconds = 0);
    // Press at `from`, `steps` moves spread evenly over `seconds` ending at `to`, release.
    static void Drag(int pointerId, Vector2 from, Vector2 to, float seconds, int steps);
    // Press and release at one point, the release one frame's worth (1/60 s) later.
    static void Tap(int pointerId, Vector2 screenPosition, float delaySeconds = 0);
    static void KeyDown(KeyCode key, float delaySeconds = 0);
    static void KeyUp(KeyCode key, float delaySeconds = 0);
    // Down, then up 1/60 s later.
    static void PressKey(KeyCode key);
    // The back key by a button that is no key (the mouse's back button); see BackKey.
    static void PressBack(float delaySeconds = 0);
    static void TypeText(std::string utf8, float delaySeconds = 0);
    // When the last scheduled event is due (unscaled seconds).
    static float scheduledUntil();
};

}  // namespace engine
