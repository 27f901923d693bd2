#pragma once
// What the aspect helpers share: a factor scaleK on their scale that can be animated, each
// step re-applying the helper's pose for its canvas.

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace grovekeep {

class ScaleKTweener : public engine::Behaviour {
public:
    // Animates scaleK to newScaleK over `time` seconds (scaled time; at once under 0.01 s),
    // applying after each step. Stops the behaviour's other routines.
    void TweenScaleK(float newScaleK, float time);
    // Applies the pose for the canvas's aspect now.
    virtual void Apply() = 0;

    // --- tuning ---
    float scaleK = 1;

private:
    engine::Routine TweenK(float from, float to, float time);
};

}  // namespace grovekeep
