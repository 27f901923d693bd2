#pragma once
// Component: a part of a GameObject, owned by it. Constructed before it is attached, so a
// constructor cannot reach gameObject(); Awake can.
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class RectTransform;
class Transform;

class Component : public Object {
public:
    // The object this component is attached to (never null once attached).
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    // The transform as a RectTransform (UI objects), nullptr for a plain Transform.
    RectTransform* rectTransform() const;
    bool CompareTag(std::string_view tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class detail::Lifecycle;
    GameObject* gameObject_ = nullptr;
};

}  // namespace engine

#include "engine/core/GameObject.h"  // the template members above are defined there
