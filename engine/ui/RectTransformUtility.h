#pragma once
// Conversions between screen points (pixels, y up) and rectangles. World units are screen
// pixels, so a camera maps a world point straight onto the screen; the camera argument is
// kept for the familiar signatures (any camera, or none for overlays, gives the same).

#include "engine/math/Types.h"

namespace engine {

class Camera;
class RectTransform;

class RectTransformUtility {
public:
    // The world point on the rectangle's plane under the screen point; false when the plane
    // is seen edge-on.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector3& worldPoint);
    // The same point in the rectangle's local space (relative to its pivot).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                             const Camera* camera = nullptr);
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
};

}  // namespace engine
