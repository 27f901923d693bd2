#pragma once
// A decoration that hides when pressed: the image goes at once; a second later it is back,
// the whole object hides, and reActivationDelay later the object is back. An inactive
// object runs no timers, so the timer for its return runs on its parent (or, for a root
// object, on a small object of its own).

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace grovekeep {

class SnowReactivate : public engine::Behaviour {
public:
    static constexpr float kImageHiddenSeconds = 1.0f;

    // Wired to a press in the scene.
    void SnowPressed();

    engine::Ref<engine::Image> image;
    float reActivationDelay = 5;

private:
    void HideSelf();
};

}  // namespace grovekeep
