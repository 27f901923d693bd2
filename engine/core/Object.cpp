/*
 * Gives each object an id and a RefBlock pointing at it, and passes destruction requests on to
 * Lifecycle.
 */
#include "engine/core/Object.h"

#include "engine/core/Lifecycle.h"

namespace engine {

Object::Object(std::string name)
    : name_(std::move(name)),
      instanceId_(detail::Lifecycle::NextInstanceId()),
      block_(std::make_shared<detail::RefBlock>(detail::RefBlock{this})) {}

Object::~Object() {
    // Refs share ownership of the block, so it can outlive the object and tell them it is gone.
    block_->target = nullptr;
}

void Destroy(Object* obj, float delaySeconds) {
    detail::Lifecycle::RequestDestroy(obj, delaySeconds);
}

void DestroyImmediate(Object* obj) {
    detail::Lifecycle::DestroyNow(obj);
}

}  // namespace engine
