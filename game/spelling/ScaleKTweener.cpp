/*
 * Moves a scale factor linearly to a target over several frames, a newer request replacing the
 * running one.
 */
#include "game/spelling/ScaleKTweener.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace grovekeep {

void ScaleKTweener::TweenScaleK(float newScaleK, float time) {
    StopAllRoutines();
    if (time < 0.01f) {
        scaleK = newScaleK;
        Apply();
        return;
    }
    StartRoutine(TweenK(scaleK, newScaleK, time));
}

engine::Routine ScaleKTweener::TweenK(float from, float to, float time) {
    for (float elapsed = 0; elapsed < time;) {
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
        // The min caps an overshooting last frame: 0.52 s elapsed of 0.5 s counts as 1, not 1.04.
        scaleK = from + (to - from) * std::min(1.0f, elapsed / time);
        Apply();
    }
}

}  // namespace grovekeep
