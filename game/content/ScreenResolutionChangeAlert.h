#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vectors.h"

namespace grovekeep {

// Scene component that tells listeners, through one process-wide instance, that the screen
// resolution changed (checked after every frame's updates). The dock rescales on it, so a
// scene with a dock needs one. A second active one disables itself.
class ScreenResolutionChangeAlert : public engine::Behaviour {
public:
    // Adds `action` to the instance's ResolutionChangeEvent; keep the token to stay
    // subscribed. Without an instance nothing is added (an error is logged).
    static engine::Subscription AddListener(std::function<void()> action);
    // Removes the action added with `token`.
    static void RemoveListener(engine::Subscription& token);
    // The instance listeners go to (empty when none or destroyed).
    static engine::Ref<ScreenResolutionChangeAlert> instance();

    void Awake() override;
    void LateUpdate() override;

    engine::Event<> ResolutionChangeEvent;

private:
    engine::Vector2 savedResolution_{0.0f, 0.0f};
};

}  // namespace grovekeep
