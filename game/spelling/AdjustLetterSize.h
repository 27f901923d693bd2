#pragma once
// Keeps its rectangle's size delta equal to its parent's, every frame.

#include "engine/core/Behaviour.h"
#include "engine/ui/RectTransform.h"

namespace grovekeep {

class AdjustLetterSize : public engine::Behaviour {
public:
    void Update() override {
        auto* rt = rectTransform();
        auto* parent = rt != nullptr ? dynamic_cast<engine::RectTransform*>(rt->parent()) : nullptr;
        if (parent != nullptr && rt->sizeDelta() != parent->sizeDelta())
            rt->SetSizeDelta(parent->sizeDelta());
    }
};

}  // namespace grovekeep
