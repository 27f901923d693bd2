#pragma once
// Raises onRectResize whenever its object's rectangle changes size (placed on canvases, for
// the aspect helpers below them).

#include <functional>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Canvas;
}

namespace grovekeep {

class OnRectResizeEvent : public engine::Behaviour {
public:
    void OnRectTransformDimensionsChange() override { onRectResize.Raise(); }
    engine::Event<> onRectResize;

    // The canvas above `helper` and a subscription that calls `apply` whenever that canvas
    // changes size; logs "<who> '<name>': no canvas..." and leaves the subscription empty
    // when the canvas has no OnRectResizeEvent.
    struct Follow {
        engine::Ref<engine::Canvas> canvas;
        engine::Subscription resize;
    };
    static Follow FollowCanvasAbove(engine::Component& helper, std::string_view who,
                                    std::function<void()> apply);
};

}  // namespace grovekeep
