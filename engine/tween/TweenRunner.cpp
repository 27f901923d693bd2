/*
 * Holds the tweens in a list and moves them on once per pass, while each state does its own
 * arithmetic in Advance. Callbacks run inside that pass and may add or kill tweens, so updating_
 * holds back every removal until the loop is over. Death is a flag first; a later sweep drops the
 * state.
 */
#include "engine/tween/TweenRunner.h"

#include <algorithm>

namespace engine {

void TweenRunner::Add(std::shared_ptr<TweenState> tween) {
    if (tween) tweens_.push_back(std::move(tween));
}

void TweenRunner::Update(float scaledDt, float unscaledDt) {
    updating_ = true;
    // Index loop: callbacks may append while we walk; those wait for the next pass.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        // Copy: the state must live through its own callback.
        std::shared_ptr<TweenState> tween = tweens_[i];
        // With no delay, Advance(0) captures the start value here; a tween of zero duration even
        // finishes now.
        if (tween->fresh) {
            tween->fresh = false;
            tween->Advance(0);
            continue;
        }
        tween->Advance(tween->ignoreTimeScale ? unscaledDt : scaledDt);
    }
    updating_ = false;
    std::erase_if(tweens_, [](const std::shared_ptr<TweenState>& t) { return t->killed; });
}

int TweenRunner::KillTarget(const void* key, bool complete) {
    // Tweens without a target have a null key, so a null here would match all of them.
    if (!key) return 0;
    int killed = 0;
    // Copy: completing may call back into the runner.
    const auto snapshot = tweens_;
    for (const auto& tween : snapshot) {
        if (tween->targetKey != key || tween->killed) continue;
        tween->Kill(complete);
        ++killed;
    }
    // Erasing during a pass would shift the indexes Update is walking; its closing sweep drops
    // these instead.
    if (!updating_) {
        std::erase_if(tweens_, [](const std::shared_ptr<TweenState>& t) { return t->killed; });
    }
    return killed;
}

void TweenRunner::KillAll() {
    for (const auto& tween : tweens_) tween->killed = true;
    if (!updating_) tweens_.clear();
}

int TweenRunner::ActiveCount() const {
    return static_cast<int>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->killed; }));
}

int TweenRunner::PlayingCount(bool endless) const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [endless](const auto& t) {
        return !t->killed && t->playing && (t->loops < 0) == endless;
    }));
}

}  // namespace engine
