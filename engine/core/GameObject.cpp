/*
 * Builds scene objects and answers the searches over them. The Create overloads lead to CreateIn,
 * which hands the new object to its scene and then links object, Transform and parent or root
 * list. Attaching components and changing the active state go through detail::Lifecycle. Searches
 * first collect raw pointers into a vector and then filter it, while message sending holds Refs
 * because handlers can destroy objects.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

GameObject::GameObject(std::string name) : Object(std::move(name)) {}

// The explicit loop fixes the order, which the vector's own destructor does not promise.
GameObject::~GameObject() {
    // Components go in reverse order, the Transform last.
    while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return CreateWith(std::move(name), parent, std::make_unique<Transform>());
}

GameObject* GameObject::Create(Scene& scene, std::string name) {
    return CreateIn(scene, std::move(name), nullptr, std::make_unique<Transform>());
}

GameObject* GameObject::CreateWith(std::string name, Transform* parent,
                                   std::unique_ptr<Transform> transform) {
    // A parent decides the scene; the active scene counts only for a root object.
    Scene& scene = parent ? parent->gameObject()->scene() : SceneManager::GetActiveScene();
    return CreateIn(scene, std::move(name), parent, std::move(transform));
}

GameObject* GameObject::CreateIn(Scene& scene, std::string name, Transform* parent,
                                 std::unique_ptr<Transform> transform) {
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject* go = owned.get();
    scene.Adopt(std::move(owned));
    go->transform_ = transform.get();
    transform->gameObject_ = go;
    // The Transform is pushed directly instead of through Attach, so it becomes the first
    // component and Lifecycle::Attached is not run for it. From here on the local pointer is empty
    // and only go->transform_ may be used.
    go->components_.push_back(std::move(transform));
    go->transform_->parent_ = parent;
    if (parent) {
        parent->children_.push_back(go->transform_);
        // A new object has activeSelf true, so the parent's state alone decides: under an inactive
        // parent it starts inactive.
        go->activeInHierarchy_ = parent->gameObject()->activeInHierarchy();
    } else {
        scene.roots_.push_back(go->transform_);
    }
    return go;
}

RectTransform* GameObject::rectTransform() const {
    return transform_ ? transform_->AsRectTransform() : nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    // Owner and list entry are set before Attached, since Awake or OnEnable may run inside that
    // call and look up the object or its components.
    c->gameObject_ = this;
    components_.push_back(std::move(component));
    detail::Lifecycle::Attached(c);
}

void GameObject::SetActive(bool active) {
    detail::Lifecycle::SetActive(this, active);
}

std::vector<Component*> GameObject::ComponentsInChildren(bool includeInactive) const {
    std::vector<GameObject*> subtree;
    detail::Lifecycle::CollectSubtree(const_cast<GameObject*>(this), subtree, includeInactive);
    std::vector<Component*> out;
    for (GameObject* g : subtree)
        for (const auto& c : g->components_) out.push_back(c.get());
    return out;
}

std::vector<Component*> GameObject::ComponentsInParents(bool includeInactive) const {
    std::vector<Component*> out;
    for (Transform* t = transform_; t; t = t->parent()) {
        GameObject* g = t->gameObject();
        // Skips this object but keeps climbing, because an inactive child can have active parents.
        if (!includeInactive && !g->activeInHierarchy_) continue;
        for (const auto& c : g->components_) out.push_back(c.get());
    }
    return out;
}

void GameObject::SendMessage(std::string_view message) {
    if (!activeInHierarchy_) return;
    // The targets are fixed before the first handler runs, so a handler may add or destroy
    // components without upsetting the loop. Each target is checked again just before its call.
    std::vector<Ref<Behaviour>> targets;
    for (const auto& c : components_)
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) targets.emplace_back(b);
    for (auto& ref : targets)
        if (Behaviour* b = ref.get(); b && b->isActiveAndEnabled()) b->OnMessage(message);
}

void GameObject::SendMessageUpwards(std::string_view message) {
    std::vector<Ref<GameObject>> chain;
    // The chain is recorded first, so a handler that re-parents an object does not change who
    // receives the message.
    for (Transform* t = transform_; t; t = t->parent()) chain.emplace_back(t->gameObject());
    for (auto& ref : chain)
        if (GameObject* g = ref.get()) g->SendMessage(message);
}

namespace {
std::vector<GameObject*> AllObjects(bool includeInactive) {
    std::vector<GameObject*> out;
    for (Scene* scene : SceneManager::loadedScenes())
        for (GameObject* root : scene->GetRootGameObjects())
            detail::Lifecycle::CollectSubtree(root, out, includeInactive);
    return out;
}
}  // namespace

std::vector<Component*> AllComponentsInLoadedScenes(bool includeInactive) {
    std::vector<Component*> out;
    for (GameObject* g : AllObjects(includeInactive))
        for (const auto& c : g->components()) out.push_back(c.get());
    return out;
}

GameObject* GameObject::Find(std::string_view name) {
    if (name.find('/') != std::string_view::npos) {
        // With "/a/b/c" or "a/b/c", rootName is "a" and rest is "b/c".
        std::string_view path = name.front() == '/' ? name.substr(1) : name;
        size_t slash = path.find('/');
        std::string_view rootName = path.substr(0, slash);
        std::string_view rest =
            slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        for (Scene* scene : SceneManager::loadedScenes()) {
            for (GameObject* root : scene->GetRootGameObjects()) {
                if (root->name() != rootName) continue;
                Transform* t = root->transform()->Find(rest);
                // Only the object found has to be active. Otherwise the search goes on, so a later
                // root with the same name can still supply the match.
                if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
            }
        }
        return nullptr;
    }
    // Gathers every active object before comparing, so the cost grows with the loaded scenes even
    // when the match comes early.
    for (GameObject* g : AllObjects(false))
        if (g->name() == name) return g;
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (GameObject* g : AllObjects(false))
        if (g->tag_ == tag) return g;
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (GameObject* g : AllObjects(false))
        if (g->tag_ == tag) out.push_back(g);
    return out;
}

}  // namespace engine
