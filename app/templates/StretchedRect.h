#pragma once
// The most common rectangle of the authored scenes: a child filling its parent exactly.

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace grovekeep {

// A new object `name` under `parent` whose rectangle is the parent's (anchors at the
// corners, no size delta); its RectTransform.
inline engine::RectTransform* StretchedRect(const char* name, engine::Transform* parent) {
    auto* go = engine::GameObject::Create<engine::RectTransform>(name, parent);
    auto* rt = go->rectTransform();
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    return rt;
}

}  // namespace grovekeep
