#pragma once
// Raises onRectResize whenever its object's rectangle changes size (placed on canvases, for
// the aspect helpers below them).

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace grovekeep {

class OnRectResizeEvent : public engine::Behaviour {
public:
    void OnRectTransformDimensionsChange() override { onRectResize.Raise(); }
    engine::Event<> onRectResize;
};

}  // namespace grovekeep
