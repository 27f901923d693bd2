/*
 * Keeps a scene's objects in an owning array and stores each object's slot in the object, so
 * removal needs no search. Adopt sets the scene pointer and slot; Release clears the pointer and
 * hands ownership to the caller.
 */
#include "engine/core/Scene.h"

#include <cassert>

#include "engine/core/GameObject.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (Transform* t : roots_) out.push_back(t->gameObject());
    return out;
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
    object->scene_ = this;
    object->sceneSlot_ = owned_.size();
    owned_.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::Release(GameObject* object) {
    assert(object->scene_ == this && owned_[object->sceneSlot_].get() == object &&
           "Scene: object not owned here");
    size_t slot = object->sceneSlot_;
    std::unique_ptr<GameObject> out = std::move(owned_[slot]);
    // The last object fills the gap, so owned_ keeps no order: releasing slot 1 of 5 moves slot 4
    // to slot 1.
    if (slot + 1 != owned_.size()) {
        owned_[slot] = std::move(owned_.back());
        owned_[slot]->sceneSlot_ = slot;
    }
    owned_.pop_back();
    object->scene_ = nullptr;
    return out;
}

}  // namespace engine
