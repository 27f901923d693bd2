#include "engine/tween/TweenState.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {
// Frame times are float: a tween whose frames add up to its duration within
// this is finished, not left one frame short.
constexpr double kEndEpsilon = 1e-5;
}  // namespace

double TweenState::TotalDuration() const {
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(duration) * (loops < 1 ? 1 : loops);
}

bool TweenState::CheckTarget() {
    if (targetAlive && !targetAlive()) killed = true;
    return !killed;
}

void TweenState::Advance(float dt) {
    if (killed || !playing || !CheckTarget()) return;
    double step = dt;
    if (delayLeft > 0) {
        delayLeft -= step;
        if (delayLeft > 0) return;
        step = -delayLeft;  // leftover time goes into the first loop
        delayLeft = 0;
    }
    if (!started) {
        started = true;
        if (capture) capture();
    }
    position += step;
    if (position >= TotalDuration() - kEndEpsilon) {
        Finish();
        return;
    }
    ApplyAt(position);
}

void TweenState::ApplyAt(double pos) {
    if (!CheckTarget() || !apply) return;
    const int loopCount = loops < 0 ? std::numeric_limits<int>::max() : (loops < 1 ? 1 : loops);
    double t = 1;
    int loopIndex = 0;
    if (duration > 0) {
        const double loopsDone = std::floor(pos / duration);
        loopIndex = loopsDone >= loopCount ? loopCount : static_cast<int>(loopsDone);
        double local = pos - loopsDone * duration;
        if (loopIndex >= loopCount) {  // exactly at the end of the last loop
            loopIndex = loopCount - 1;
            local = duration;
        }
        t = local / duration;
    } else {
        loopIndex = loopCount - 1;
    }
    if (loopType == LoopType::Yoyo && loopIndex % 2 == 1) t = 1 - t;
    apply(Evaluate(ease, static_cast<float>(t)));
}

void TweenState::Finish() {
    position = TotalDuration();
    ApplyAt(position);
    if (killed) return;  // the target died while applying
    if (autoKill) {
        killed = true;
    } else {
        playing = false;
    }
    // Called last: the callback may start, kill or restart tweens, this one included.
    if (onComplete) onComplete();
}

void TweenState::Complete() {
    if (killed || loops < 0 || !CheckTarget()) return;
    delayLeft = 0;
    if (!started) {
        started = true;
        if (capture) capture();
    }
    Finish();
}

void TweenState::Kill(bool complete) {
    if (killed) return;
    if (complete && loops >= 0) Complete();
    killed = true;
}

void TweenState::Rewind() {
    if (killed) return;
    position = 0;
    delayLeft = delay;
    playing = false;
    // Only a tween that has read its start value can go back to it.
    if (started) ApplyAt(0);
}

void TweenState::Restart(bool includeDelay) {
    if (killed) return;
    Rewind();
    if (!includeDelay) delayLeft = 0;
    playing = true;
}

}  // namespace engine
