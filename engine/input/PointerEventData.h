#pragma once
// The state of one pointer (a mouse button or a touch finger) as handlers see it.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/InputEvent.h"
#include "engine/math/Types.h"

namespace engine {

class Camera;
class Graphic;

struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    Ref<Camera> camera;  // the camera that shows the hit canvas; empty for overlays
    int sortingOrder = 0;
    float cameraDepth = 0;
    int index = 0;  // position in the hit list (0 = top-most)
    Vector2 screenPosition{0, 0};
    bool isValid() const { return static_cast<bool>(gameObject); }
};

class PointerEventData {
public:
    enum class InputButton { Left, Right, Middle };

    int pointerId = kMouseLeft;
    InputButton button = InputButton::Left;
    Vector2 position{0, 0};           // screen pixels, y up
    Vector2 pressPosition{0, 0};      // where the press happened
    Vector2 delta{0, 0};              // movement since the previous event of this pointer
    Ref<GameObject> pointerPress;     // the object that took the press (down or click handler)
    Ref<GameObject> rawPointerPress;  // the object under the pointer at the press
    Ref<GameObject> pointerDrag;      // the object receiving drag events
    Ref<GameObject> pointerEnter;     // the object the pointer is over
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true;
    Ref<Camera> pressEventCamera;  // camera of the pressed canvas; empty for overlays
    Ref<Camera> enterEventCamera;
    int clickCount = 0;
    float clickTime = 0;  // unscaled time of the last click
    // A handler may mark the event used; it is reset before every delivery.
    bool used = false;
    void Use() { used = true; }

    bool isPointerMoving() const { return delta.x != 0 || delta.y != 0; }
};

}  // namespace engine
