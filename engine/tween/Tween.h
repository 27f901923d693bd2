#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenState.h"

namespace engine {

// Handle to a running tween, returned by the builders in Tweens.h. Copies share
// the tween; a default-constructed handle, or one whose tween has died, is
// inactive and every call on it is harmless. Setters return the handle so they
// chain: Tweens::Float(...).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

    // Easing curve; OutQuad unless set.
    Tween& SetEase(Ease ease);
    // Number of loops (-1 endless) and how each repeats.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Seconds to wait before the first loop (and again after Rewind/Restart).
    Tween& SetDelay(float seconds);
    // Called once when the last loop ends, or by Complete()/Kill(true).
    Tween& OnComplete(std::function<void()> call);
    // False keeps a completed tween alive (paused at its end) for Rewind/Restart.
    Tween& SetAutoKill(bool autoKill);
    // True: advances in unscaled time, unaffected by Time::timeScale.
    Tween& SetIgnoreTimeScale(bool ignore);

    // Stops the tween for good; with complete = true it first jumps to its end
    // and calls OnComplete (not for endless tweens, which have no end).
    void Kill(bool complete = false);
    // Jumps to the end and calls OnComplete; ignored by endless tweens.
    void Complete();
    // Puts the start value back and pauses; the delay is owed again.
    void Rewind();
    // Rewinds and plays from the start.
    void Restart(bool includeDelay = true);
    // Stops advancing / resumes advancing.
    void Pause();
    void Play();

    // Alive: neither killed, completed (with auto-kill) nor outlived by its target.
    bool IsActive() const;
    // Alive and not paused.
    bool IsPlaying() const;
    // Seconds played into the loops (delay excluded).
    float Elapsed() const;

    const std::shared_ptr<TweenState>& state() const { return state_; }

private:
    std::shared_ptr<TweenState> state_;
};

}  // namespace engine
