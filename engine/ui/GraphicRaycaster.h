#pragma once
// Finds the graphics under a screen point across every root canvas on screen, top-most
// first (the order EventSystem.h gives). The composition root hands it to the event system,
// so input dispatches pointers without knowing canvases.

#include <vector>

#include "engine/input/PointerEventData.h"
#include "engine/math/Types.h"

namespace engine {

class GraphicRaycaster {
public:
    // Every hit under `screenPoint` (screen pixels, y up), top-most first.
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
};

}  // namespace engine
