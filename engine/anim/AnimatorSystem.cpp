/*
 * Keeps one process-wide list of animators, advances the active ones by the frame's delta time
 * after LateUpdate, and answers from the same list whether any of them still needs frames. The
 * list holds plain pointers it does not own, so an animator must unregister before it is freed.
 * Disabled animators and those being destroyed stay listed but are passed over.
 */
#include "engine/anim/AnimatorSystem.h"

#include <algorithm>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct Registry {
    std::vector<Animator*> animators;
    unsigned removals = 0;  // tells a walk that its snapshot may hold a dead one
};

// Never destroyed: animators of scenes torn down at process exit still leave it.
Registry& R() {
    static auto* registry = new Registry;
    return *registry;
}

}  // namespace

void AnimatorSystem::Register(Animator* animator) {
    R().animators.push_back(animator);
}

// The count goes up even if the animator wasn't listed; that only costs a running walk some extra
// lookups.
void AnimatorSystem::Unregister(Animator* animator) {
    auto& list = R().animators;
    list.erase(std::remove(list.begin(), list.end(), animator), list.end());
    ++R().removals;
}

bool AnimatorSystem::Busy() const {
    for (const Animator* a : R().animators)
        if (a->isActiveAndEnabled() && !a->IsDestroying() && a->isAnimating()) return true;
    return false;
}

bool AnimatorSystem::AnimatesEndlessly() const {
    for (const Animator* a : R().animators)
        if (a->isActiveAndEnabled() && !a->IsDestroying() && a->isLooping()) return true;
    return false;
}

// An animating animator is reported at once, even if a looping one came earlier in the list; the
// first looping one is only the fallback. Empty when neither is found.
std::string AnimatorSystem::WhyAwake() const {
    const Animator* looping = nullptr;
    for (const Animator* a : R().animators) {
        if (!a->isActiveAndEnabled() || a->IsDestroying()) continue;
        if (a->isAnimating())
            return "an animator: " + a->gameObject()->name() + " in " + a->currentStateName();
        if (!looping && a->isLooping()) looping = a;
    }
    if (!looping) return {};
    return "a looping animator: " + looping->gameObject()->name() + " in " +
           looping->currentStateName();
}

void AnimatorSystem::AfterLateUpdate() {
    // Advancing runs clip callbacks, which may add or destroy animators, so the walk uses a copy.
    // One added meanwhile waits for the next walk.
    const auto snapshot = R().animators;
    const unsigned removals = R().removals;
    const float dt = Time::deltaTime();
    for (Animator* a : snapshot) {
        // The search runs only after a removal. If the first of three animators destroys the
        // second, the count differs, the second isn't found and its pointer is never followed.
        if (R().removals != removals &&
            std::find(R().animators.begin(), R().animators.end(), a) == R().animators.end()) {
            continue;  // destroyed during this walk
        }
        if (a->isActiveAndEnabled() && !a->IsDestroying()) a->Advance(dt);
    }
}

}  // namespace engine
