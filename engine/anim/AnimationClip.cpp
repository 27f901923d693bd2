/*
 * Wraps a caller's function into a clip's sample function, which either passes it eased time or
 * ignores time for a fixed pose.
 */
#include "engine/anim/AnimationClip.h"

namespace engine {

AnimationClip AnimationClip::Curve(float length, Ease ease,
                                   std::function<void(GameObject&, float)> apply, bool loop) {
    AnimationClip clip;
    clip.length = length;
    clip.loop = loop;
    clip.sample = [ease, apply = std::move(apply)](GameObject& go, float t) {
        apply(go, Evaluate(ease, t));
    };
    return clip;
}

AnimationClip AnimationClip::Pose(std::function<void(GameObject&)> apply) {
    AnimationClip clip;
    // Animator::normalizedTime() reports 1 for a zero length, so a pose counts as played at once.
    clip.length = 0;
    clip.sample = [apply = std::move(apply)](GameObject& go, float) { apply(go); };
    return clip;
}

}  // namespace engine
