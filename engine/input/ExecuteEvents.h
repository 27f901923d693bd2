#pragma once
// Delivery of pointer events to handler interfaces on objects.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerEventData.h"

namespace engine::ExecuteEvents {

// The active, enabled behaviours on `object` that implement H.
template <class H>
std::vector<Ref<Behaviour>> HandlersOn(GameObject* object) {
    std::vector<Ref<Behaviour>> handlers;
    if (!object || !object->activeInHierarchy()) return handlers;
    for (Behaviour* behaviour : object->GetComponents<Behaviour>())
        if (behaviour->isActiveAndEnabled() && dynamic_cast<H*>(behaviour))
            handlers.emplace_back(behaviour);
    return handlers;
}

// The nearest object from `object` upwards that has a handler H; nullptr when none.
template <class H>
GameObject* GetEventHandler(GameObject* object) {
    for (Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
        if (!HandlersOn<H>(t->gameObject()).empty()) return t->gameObject();
    return nullptr;
}

// Calls `call(handler)` on every handler H of `target`; true when there was one. A
// handler destroyed or disabled by an earlier one is skipped.
template <class H, class F>
bool Execute(GameObject* target, PointerEventData& data, F&& call) {
    bool any = false;
    for (Ref<Behaviour>& ref : HandlersOn<H>(target)) {
        Behaviour* behaviour = ref.get();
        if (!behaviour || behaviour->IsDestroying() || !behaviour->isActiveAndEnabled()) continue;
        data.used = false;
        call(*dynamic_cast<H*>(behaviour));
        any = true;
    }
    return any;
}

// Execute on the nearest handler object upwards; returns that object or nullptr.
template <class H, class F>
GameObject* ExecuteHierarchy(GameObject* object, PointerEventData& data, F&& call) {
    GameObject* target = GetEventHandler<H>(object);
    if (target) Execute<H>(target, data, std::forward<F>(call));
    return target;
}

}  // namespace engine::ExecuteEvents
