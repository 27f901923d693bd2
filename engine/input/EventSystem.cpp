/*
 * Turns pointer downs, moves and ups into calls on handler interfaces. A down records what was
 * pressed and what could be dragged, moves update hover and may start a drag, and the up settles
 * drop, end of drag and click from that record. The record lives in pointers_, one entry per id: a
 * mouse entry outlives its release, so hover and click counting go on, while a finger's entry is
 * erased. Objects are held as Ref, so one destroyed between calls reads as null.
 */
#include "engine/input/EventSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/EventHandlers.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/render/Camera.h"

namespace engine {

// Shared by every event system; while it is null, RaycastAll returns no hits.
EventSystem::Raycaster EventSystem::raycaster_ = nullptr;

namespace {
// Two presses on the same object closer than this count as a double click.
constexpr float kMultiClickSeconds = 0.3f;

// Enabled systems in the order they were enabled. The function-local static is built on first use,
// so it does not depend on static initialization order.
std::vector<EventSystem*>& Registry() {
    static std::vector<EventSystem*> systems;
    return systems;
}

// Fingers report Left, like the left mouse button.
PointerEventData::InputButton ButtonOf(int pointerId) {
    if (pointerId == kMouseRight) return PointerEventData::InputButton::Right;
    if (pointerId == kMouseMiddle) return PointerEventData::InputButton::Middle;
    return PointerEventData::InputButton::Left;
}

bool IsMouse(int pointerId) {
    return pointerId < 0;
}

// Nearest transform that is above or equal to both: for panel/ok and panel/cancel it is panel, for
// panel and panel/ok panel itself. Null when either object is null or they sit under different
// roots.
Transform* CommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    for (Transform* ta = a->transform(); ta; ta = ta->parent())
        for (Transform* tb = b->transform(); tb; tb = tb->parent())
            if (ta == tb) return ta;
    return nullptr;
}

}  // namespace

EventSystem* EventSystem::current() {
    return Registry().empty() ? nullptr : Registry().back();
}

// Erasing first keeps the list free of duplicates and puts this system last, which makes it
// current(). When it is disabled, the one enabled before it takes over.
void EventSystem::OnEnable() {
    std::erase(Registry(), this);
    Registry().push_back(this);
}

void EventSystem::OnDisable() {
    std::erase(Registry(), this);
    CancelAll();
}

std::vector<RaycastResult> EventSystem::RaycastAll(const PointerEventData& data) const {
    return RaycastAll(data.position);
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
    return raycaster_ ? raycaster_(screenPoint) : std::vector<RaycastResult>{};
}

void EventSystem::SetRaycaster(Raycaster raycaster) {
    raycaster_ = raycaster;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && static_cast<bool>(it->second.data.pointerEnter);
}

const PointerEventData* EventSystem::pointer(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second.data;
}

bool EventSystem::IsPressed(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.pressed;
}

int EventSystem::pressedCount() const {
    return static_cast<int>(std::count_if(pointers_.begin(), pointers_.end(),
                                          [](const auto& p) { return p.second.pressed; }));
}

// Id and button are set only on creation; a known pointer keeps its click and hover state.
// References into a std::map stay valid while other pointers are added or erased.
EventSystem::Pointer& EventSystem::Get(int pointerId) {
    auto [it, inserted] = pointers_.try_emplace(pointerId);
    if (inserted) {
        it->second.data.pointerId = pointerId;
        it->second.data.button = ButtonOf(pointerId);
    }
    return it->second;
}

// A miss stores an empty result, so data does not keep the previous hit.
GameObject* EventSystem::RaycastInto(PointerEventData& data) const {
    auto results = RaycastAll(data.position);
    data.pointerCurrentRaycast = results.empty() ? RaycastResult{} : results.front();
    return data.pointerCurrentRaycast.gameObject.get();
}

// Hover covers the object under the pointer and all its ancestors. Going from panel/ok to
// panel/cancel exits ok and enters cancel; panel, the common root, hears nothing.
void EventSystem::UpdateEnterExit(Pointer& pointer, GameObject* newEnter) {
    PointerEventData& data = pointer.data;
    GameObject* oldEnter = data.pointerEnter.get();
    if (!newEnter || !oldEnter) {
        // Leave everything that was hovered (also objects destroyed meanwhile are dropped).
        std::vector<Ref<GameObject>> hovered = std::move(pointer.hovered);
        // Emptied before the exit handlers run; the loop works on the local list.
        pointer.hovered.clear();
        for (auto it = hovered.rbegin(); it != hovered.rend(); ++it)
            if (GameObject* go = it->get())
                ExecuteEvents::Execute<IPointerExitHandler>(
                    go, data, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
        data.pointerEnter = Ref<GameObject>();
        if (!newEnter) return;
        oldEnter = nullptr;
    }
    if (oldEnter == newEnter) return;
    // Null when nothing was hovered before, so the enter loop then climbs to the root.
    Transform* common = CommonRoot(oldEnter, newEnter);
    if (oldEnter) {
        for (Transform* t = oldEnter->transform(); t && t != common; t = t->parent()) {
            GameObject* go = t->gameObject();
            ExecuteEvents::Execute<IPointerExitHandler>(
                go, data, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
            std::erase_if(pointer.hovered,
                          [&](const Ref<GameObject>& r) { return r.get() == go || !r; });
        }
    }
    data.pointerEnter = Ref<GameObject>(newEnter);
    data.enterEventCamera = data.pointerCurrentRaycast.camera;
    for (Transform* t = newEnter->transform(); t && t != common; t = t->parent()) {
        GameObject* go = t->gameObject();
        ExecuteEvents::Execute<IPointerEnterHandler>(
            go, data, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
        pointer.hovered.emplace_back(go);
    }
}

void EventSystem::HandlePointerDown(int pointerId, Vector2 position) {
    if (!multiTouch_ && !IsMouse(pointerId)) {
        for (const auto& [id, other] : pointers_)
            if (!IsMouse(id) && id != pointerId && other.pressed)
                return;  // a second finger is ignored
    }
    // The up must come before Get: it erases a finger's entry, and a reference taken earlier would
    // dangle.
    if (IsPressed(pointerId))
        HandlePointerUp(pointerId, pointers_[pointerId].data.position);  // a lost release
    Pointer& pointer = Get(pointerId);
    PointerEventData& data = pointer.data;
    data.position = position;
    GameObject* hit = RaycastInto(data);
    UpdateEnterExit(pointer, hit);

    // The press state is filled in before OnPointerDown, so a handler sees the pointer as pressed
    // and may change fields such as useDragThreshold for this press.
    pointer.pressed = true;
    data.eligibleForClick = true;
    data.delta = {0, 0};
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    data.pressEventCamera = data.pointerCurrentRaycast.camera;

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        hit, data, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // Without a down handler the nearest click handler counts as pressed, so the release can still
    // match it and click.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);

    const float now = Time::unscaledTime();
    // Each press is compared with the one before: mouse presses on one object at 1.0, 1.2 and 1.4
    // s count 1, 2, 3, and one at 1.9 s starts again at 1.
    if (pressed && pointer.lastPress.get() == pressed &&
        now - data.clickTime < kMultiClickSeconds) {
        ++data.clickCount;
    } else {
        data.clickCount = 1;
    }
    data.clickTime = now;
    pointer.lastPress = Ref<GameObject>(pressed);
    data.pointerPress = Ref<GameObject>(pressed);
    data.rawPointerPress = Ref<GameObject>(hit);
    data.pointerDrag = Ref<GameObject>(ExecuteEvents::GetEventHandler<IDragHandler>(hit));
}

void EventSystem::HandlePointerMove(int pointerId, Vector2 position) {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end() || !it->second.pressed) {
        if (!IsMouse(pointerId)) return;  // a finger exists only while down
        // The mouse hovers: enter and exit follow it without a press.
        Pointer& pointer = Get(pointerId);
        pointer.data.delta = position - pointer.data.position;
        pointer.data.position = position;
        UpdateEnterExit(pointer, RaycastInto(pointer.data));
        return;
    }
    Pointer& pointer = it->second;
    PointerEventData& data = pointer.data;
    // The delta needs the old position, so it is taken before the overwrite.
    data.delta = position - data.position;
    data.position = position;
    UpdateEnterExit(pointer, RaycastInto(data));
    ProcessDrag(pointer);
}

void EventSystem::ProcessDrag(Pointer& pointer) {
    PointerEventData& data = pointer.data;
    GameObject* drag = data.pointerDrag.get();
    if (!drag) return;
    if (!data.dragging) {
        const Vector2 moved = data.position - data.pressPosition;
        const float threshold = static_cast<float>(pixelDragThreshold_);
        // Squared lengths avoid a root: with threshold 10, a move of (6, 7) gives 85 < 100 and
        // waits, while (6, 8) gives 100 and begins the drag.
        if (data.useDragThreshold && glm::dot(moved, moved) < threshold * threshold) return;
        // Taken before OnBeginDrag, so what that handler changes does not alter who hears the end.
        pointer.endDragHandlers = ExecuteEvents::HandlersOn<IEndDragHandler>(drag);
        ExecuteEvents::Execute<IBeginDragHandler>(
            drag, data, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
        data.eligibleForClick = false;  // a drag never ends in a click
        // A pressed object other than the dragged one gets its up now; clearing pointerPress
        // prevents a second one at release. If they are the same object, the up waits for the
        // release.
        if (GameObject* press = data.pointerPress.get(); press && press != drag) {
            ExecuteEvents::Execute<IPointerUpHandler>(
                press, data, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            data.pointerPress = Ref<GameObject>();
            data.rawPointerPress = Ref<GameObject>();
        }
        drag = data.pointerDrag.get();  // the begin-drag handler may have destroyed it
        if (!drag) return;
    }
    ExecuteEvents::Execute<IDragHandler>(drag, data, [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::HandlePointerUp(int pointerId, Vector2 position) {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end() || !it->second.pressed) return;
    Pointer& pointer = it->second;
    PointerEventData& data = pointer.data;
    // A release elsewhere first counts as a move, which may still begin a drag. It must run while
    // pressed is true, or HandlePointerMove would take its unpressed branch.
    if (position != data.position) HandlePointerMove(pointerId, position);
    GameObject* hit = RaycastInto(data);
    pointer.pressed = false;  // handlers below see the pointer as released

    if (data.dragging) {
        // The drop runs while pointerDrag and dragging are still set, so its handler can tell what
        // is being dropped.
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(hit, data,
                                                      [&](IDropHandler& h) { h.OnDrop(data); });
        // The drag ends where it began, even for a handler the drop has just disabled.
        const std::vector<Ref<Behaviour>> enders = std::move(pointer.endDragHandlers);
        pointer.endDragHandlers.clear();
        for (const Ref<Behaviour>& ref : enders) {
            Behaviour* behaviour = ref.get();
            if (!behaviour || behaviour->IsDestroying()) continue;
            // A mark left by the drop or by an earlier end handler must not carry over.
            data.used = false;
            dynamic_cast<IEndDragHandler*>(behaviour)->OnEndDrag(data);
        }
    }
    // Read after the drop and end-drag handlers, which may have destroyed the object.
    GameObject* press = data.pointerPress.get();
    if (press)
        ExecuteEvents::Execute<IPointerUpHandler>(
            press, data, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    // Pressing one button and releasing over another gives the first its up, but neither a click.
    if (press && press == clickHandler && data.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(
            press, data, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });

    data.eligibleForClick = false;
    data.pointerPress = Ref<GameObject>();
    data.rawPointerPress = Ref<GameObject>();
    data.dragging = false;
    data.pointerDrag = Ref<GameObject>();
    if (IsMouse(pointerId)) {
        if (hit != data.pointerEnter.get()) UpdateEnterExit(pointer, hit);
    } else {
        // Exits are sent before the erase because they need the entry's hovered list.
        UpdateEnterExit(pointer, nullptr);
        pointers_.erase(pointerId);  // the finger is gone
    }
}

// Calls no handlers. With pressed cleared, a later up for the same pointer returns early.
void EventSystem::CancelAll() {
    for (auto& [id, pointer] : pointers_) {
        pointer.pressed = false;
        pointer.data.dragging = false;
        pointer.data.pointerPress = Ref<GameObject>();
        pointer.data.pointerDrag = Ref<GameObject>();
        pointer.endDragHandlers.clear();
    }
    // Mouse entries stay with their hover state, so a later move can still send the exits.
    std::erase_if(pointers_, [](const auto& p) { return !IsMouse(p.first); });
}

}  // namespace engine
