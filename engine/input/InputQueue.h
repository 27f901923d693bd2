#pragma once
// The queue between producers of input (SDL, InputSimulator) and the input pass. Events
// are handled in the first frame whose unscaled time has reached their due time, in the
// order they were pushed.

#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

class InputQueue {
public:
    static void Push(InputEvent event);
    // Removes and returns the events due at `now` (unscaled seconds), in push order.
    static std::vector<InputEvent> TakeDue(float now);
    static bool empty();
    static void Clear();
};

}  // namespace engine
