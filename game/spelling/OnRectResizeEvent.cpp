/*
 * Looks for a canvas starting from the helper's parent, subscribes the helper's callback to that
 * canvas's resize event and returns both for the helper to keep.
 */
#include "game/spelling/OnRectResizeEvent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "game/content/MyUtils.h"

namespace grovekeep {

OnRectResizeEvent::Follow OnRectResizeEvent::FollowCanvasAbove(engine::Component& helper,
                                                               std::string_view who,
                                                               std::function<void()> apply) {
    Follow follow;
    engine::Transform* parent = helper.transform()->parent();
    // The search starts at the parent, so a canvas on the helper's own object is not considered.
    follow.canvas = engine::Ref<engine::Canvas>(
        MyUtils::FindInParents<engine::Canvas>(parent != nullptr ? parent->gameObject() : nullptr));
    auto* resize = follow.canvas ? follow.canvas->GetComponent<OnRectResizeEvent>() : nullptr;
    if (resize == nullptr) {
        engine::Log::Error("{} '{}': no canvas with an OnRectResizeEvent above", who,
                           helper.gameObject()->name());
        // follow.canvas can still be set here, when a canvas was found but lacks the component.
        return follow;
    }
    follow.resize = resize->onRectResize.Subscribe(std::move(apply));
    return follow;
}

}  // namespace grovekeep
