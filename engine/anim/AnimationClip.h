#pragma once

#include <functional>

#include "engine/tween/Ease.h"

namespace engine {

class GameObject;

// A clip made in code: a function of normalized time applied to the animated
// object. `length` is the seconds of one pass; a looping clip wraps its time.
struct AnimationClip {
    float length = 1;
    bool loop = false;
    // Called with the object and normalized time in [0, 1].
    std::function<void(GameObject&, float)> sample;

    // A clip that eases from 0 to 1 over `length` (like a tween) and hands the
    // eased value to `apply`, e.g. a scale from 0 to 1 with OutBack.
    static AnimationClip Curve(float length, Ease ease,
                               std::function<void(GameObject&, float)> apply, bool loop = false);
    // A clip that sets a pose once and holds it (length 0).
    static AnimationClip Pose(std::function<void(GameObject&)> apply);
};

}  // namespace engine
