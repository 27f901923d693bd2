#pragma once

#include <memory>
#include <vector>

#include "engine/tween/TweenState.h"

namespace engine {

// Advances a set of tweens once per Update. A tween added during an update
// (from a callback) is first advanced in the next one; a tween's first update
// only reads its start value (it gets no time), so a tween built in a frame's
// Update moves from the frame after. Dead tweens are dropped after each pass,
// keeping the order of the live ones (a later tween on the same value wins).
class TweenRunner {
public:
    // Takes a new tween into the set.
    void Add(std::shared_ptr<TweenState> tween);
    // One pass: scaledDt for normal tweens, unscaledDt for those ignoring time scale.
    void Update(float scaledDt, float unscaledDt);
    // Kills every tween whose target key is `key` (optionally completing them);
    // returns how many were alive.
    int KillTarget(const void* key, bool complete);
    // Kills every tween; none completes.
    void KillAll();
    // Live tweens (killed ones that were not yet dropped are not counted).
    int ActiveCount() const;
    // Live tweens that are playing, those with an end (endless false) or without.
    int PlayingCount(bool endless) const;

private:
    std::vector<std::shared_ptr<TweenState>> tweens_;
    bool updating_ = false;
};

}  // namespace engine
