#pragma once

#include <functional>

#include "engine/tween/Ease.h"

namespace engine {

// How a tween repeats: from the start again, or back and forth.
enum class LoopType { Restart, Yoyo };

// The arithmetic of one tween: elapsed time turned into eased progress and
// handed to `apply`. Owned jointly by the TweenRunner and every Tween handle;
// `killed` marks it dead for both.
struct TweenState {
    // Moves the tween on by dt seconds (after its delay); finishes it when the
    // last loop ends. Does nothing when killed, paused or the target is gone.
    void Advance(float dt);
    // Jumps to the end of the last loop, calls onComplete, then dies (or pauses
    // when autoKill is off). Endless tweens have no end and ignore this.
    void Complete();
    // Dies; with complete = true it first completes as Complete() does.
    void Kill(bool complete);
    // Back to the start value, delay owed again, paused.
    void Rewind();
    // Rewind and play again, with or without the delay.
    void Restart(bool includeDelay);
    // True while the target (when there is one) is alive; kills the tween when not.
    bool CheckTarget();
    // Total playing time of all loops; infinite for endless tweens.
    double TotalDuration() const;

    // Set up by the builder.
    float duration = 0;  // seconds per loop
    float delay = 0;     // seconds before the first loop
    Ease ease = Ease::OutQuad;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    bool autoKill = true;               // die after completing
    bool ignoreTimeScale = false;       // advance in unscaled time
    const void* targetKey = nullptr;    // what Tweens::Kill(target) matches
    std::function<bool()> targetAlive;  // empty: no target to outlive
    std::function<void()> capture;      // reads the start value
    std::function<void(float)> apply;   // writes the value at eased progress
    std::function<void()> onComplete;

    // Run state.
    // Doubles: a second of 1/60 s float frames must add up to a second.
    double delayLeft = 0;
    double position = 0;   // seconds into the loops
    bool started = false;  // start value captured
    bool playing = true;
    bool killed = false;
    bool fresh = true;  // not yet seen by the runner's update

private:
    void ApplyAt(double pos);
    void Finish();
};

}  // namespace engine
