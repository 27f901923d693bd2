#pragma once
// Turns pointer input into UI events. Rules, per pointer (the mouse buttons and every
// touch finger are separate pointers with their own ids, see InputEvent.h):
//
//   event  | raycast | delivered to                          | then
//   -------+---------+---------------------------------------+-----------------------------
//   down   | yes     | OnPointerDown: nearest handler upward  | pointerPress = that object (or
//          |         | from the hit                           | the nearest click handler);
//          |         |                                        | pointerDrag = nearest drag
//          |         |                                        | handler; enter/exit updated
//   move   | yes     | enter/exit along the changed hierarchy | beyond pixelDragThreshold from
//          |         | OnBeginDrag, then OnDrag: pointerDrag  | pressPosition the drag begins;
//          |         |                                        | a begun drag never clicks
//   up     | yes     | OnDrop: nearest drop handler upward    | then OnEndDrag to the end-drag
//          |         | from the hit, only while dragging      | handlers of pointerDrag when
//          |         |                                        | the drag began (also when the
//          |         |                                        | drop disabled them; not when
//          |         |                                        | destroyed), OnPointerUp
//          |         |                                        | (pointerPress),
//          |         |                                        | OnPointerClick when the press
//          |         |                                        | object is the click handler
//          |         |                                        | under the release, no drag
//
// Raycast: the top-most graphic with raycastTarget under the point. Overlay canvases lie
// over camera canvases; camera canvases order by camera depth, then sortingOrder; within
// a canvas later siblings and children are on top. Inactive objects, disabled graphics,
// canvases of disabled cameras or cameras drawing into textures, and subtrees of a
// CanvasGroup with blocksRaycasts false are not hit.
// With multiTouch off only the first finger down is followed; others are ignored.

#include <map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/input/PointerEventData.h"

namespace engine {

class EventSystem : public Behaviour {
public:
    // The most recently enabled event system, nullptr when there is none.
    static EventSystem* current();

    // Pixels the pointer must move from its press before a drag begins (default 10).
    int pixelDragThreshold() const { return pixelDragThreshold_; }
    void SetPixelDragThreshold(int pixels) { pixelDragThreshold_ = pixels < 0 ? 0 : pixels; }
    bool multiTouch() const { return multiTouch_; }
    void SetMultiTouch(bool value) { multiTouch_ = value; }

    // Every hit under data.position, top-most first.
    std::vector<RaycastResult> RaycastAll(const PointerEventData& data) const;
    // Same, for a plain screen point.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
    // Who finds the hits under a point (ui's GraphicRaycaster, handed over by the systems'
    // list); without one nothing is hit.
    using Raycaster = std::vector<RaycastResult> (*)(Vector2 screenPoint);
    static void SetRaycaster(Raycaster raycaster);
    // True when the pointer is over a hit-able graphic.
    bool IsPointerOverGameObject(int pointerId = kMouseLeft) const;
    // The pointer's state; nullptr when the pointer is not known (not pressed or hovering).
    const PointerEventData* pointer(int pointerId) const;
    // True while the pointer is held down.
    bool IsPressed(int pointerId) const;
    // Number of pointers held down.
    int pressedCount() const;

    // The input pass feeds these (screen pixels, y up).
    void HandlePointerDown(int pointerId, Vector2 position);
    void HandlePointerMove(int pointerId, Vector2 position);
    void HandlePointerUp(int pointerId, Vector2 position);
    // Ends every held pointer without delivering up or drop (focus lost, system reset).
    void CancelAll();

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Pointer {
        PointerEventData data;
        bool pressed = false;
        Ref<GameObject> lastPress;  // for counting clicks
        std::vector<Ref<GameObject>> hovered;
        std::vector<Ref<Behaviour>> endDragHandlers;  // taken when the drag began
    };
    Pointer& Get(int pointerId);
    void UpdateEnterExit(Pointer& pointer, GameObject* newEnter);
    void ProcessDrag(Pointer& pointer);
    GameObject* RaycastInto(PointerEventData& data) const;

    int pixelDragThreshold_ = 10;
    bool multiTouch_ = true;
    std::map<int, Pointer> pointers_;
    static Raycaster raycaster_;
};

}  // namespace engine
