/*
 * Forwards a component's transform and tag queries to its GameObject, answering nullptr or false
 * while it is not attached to one.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

namespace engine {

Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}

RectTransform* Component::rectTransform() const {
    return gameObject_ ? gameObject_->rectTransform() : nullptr;
}

bool Component::CompareTag(std::string_view tag) const {
    return gameObject_ && gameObject_->CompareTag(tag);
}

}  // namespace engine
