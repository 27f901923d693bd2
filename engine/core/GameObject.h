#pragma once
// GameObject: a named node of a scene with components; the first one is its Transform.
// Owned by its Scene; refer to it with Ref<GameObject> across frames.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class RectTransform;
class Scene;
class Transform;

class GameObject final : public Object {
public:
    ~GameObject() override;

    // A new active object in the parent's scene (or the active scene) with a plain Transform.
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    // A new object whose first component is a TTransform (e.g. RectTransform).
    template <class TTransform>
    static GameObject* Create(std::string name, Transform* parent = nullptr) {
        static_assert(std::is_base_of_v<Transform, TTransform>, "Create<T>: T must be a Transform");
        return CreateWith(std::move(name), parent, std::make_unique<TTransform>());
    }
    // A new active root object of `scene` (scene builders build into the scene they are given).
    static GameObject* Create(Scene& scene, std::string name);
    template <class TTransform>
    static GameObject* Create(Scene& scene, std::string name) {
        static_assert(std::is_base_of_v<Transform, TTransform>, "Create<T>: T must be a Transform");
        return CreateIn(scene, std::move(name), nullptr, std::make_unique<TTransform>());
    }

    // Constructs a T, attaches it, then calls Awake and (enabled) OnEnable at once when the
    // object is active, or when it is first activated. Start comes before its first Update.
    template <class T, class... A>
    T* AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent<T>: T must be a Component");
        static_assert(!std::is_base_of_v<Transform, T>,
                      "AddComponent<T>: an object has exactly one Transform");
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }
    // First component that is a T, or nullptr.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Self first, then children depth-first; inactive objects skipped unless asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        for (Component* c : ComponentsInChildren(includeInactive))
            if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : ComponentsInChildren(includeInactive))
            if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        return out;
    }
    // Self first, then each parent up to the root; inactive objects skipped unless asked.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (Component* c : ComponentsInParents(includeInactive))
            if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }

    Transform* transform() const { return transform_; }
    // The transform as a RectTransform (objects made with Create<RectTransform>), else nullptr.
    RectTransform* rectTransform() const;
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Activates or deactivates the object; children follow in the hierarchy.
    void SetActive(bool active);
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    Scene& scene() const { return *scene_; }
    int layer = 0;

    // Calls OnMessage(message) on the enabled behaviours of this object when it is active.
    void SendMessage(std::string_view message);
    // The same on this object, then on each parent up to the root.
    void SendMessageUpwards(std::string_view message);

    // First active object named `name` in the loaded scenes; "a/b" is a path from a root.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    // Every component, the Transform first.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class detail::Lifecycle;
    friend class Scene;
    explicit GameObject(std::string name);
    static GameObject* CreateWith(std::string name, Transform* parent,
                                  std::unique_ptr<Transform> transform);
    static GameObject* CreateIn(Scene& scene, std::string name, Transform* parent,
                                std::unique_ptr<Transform> transform);
    void Attach(std::unique_ptr<Component> component);
    std::vector<Component*> ComponentsInChildren(bool includeInactive) const;
    std::vector<Component*> ComponentsInParents(bool includeInactive) const;

    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::string tag_ = "Untagged";
    Scene* scene_ = nullptr;
    size_t sceneSlot_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool tearingDown_ = false;
};

// Every loaded object's components (persistent scene included), in hierarchy order.
std::vector<Component*> AllComponentsInLoadedScenes(bool includeInactive);

// First T on an active object (any object with includeInactive) of the loaded scenes.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    for (Component* c : AllComponentsInLoadedScenes(includeInactive))
        if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (Component* c : AllComponentsInLoadedScenes(includeInactive))
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    return out;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}

}  // namespace engine

#include "engine/core/Transform.h"
