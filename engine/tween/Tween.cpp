/*
 * Forwards each handle call to the TweenState shared by all copies of the handle, and does nothing
 * when the handle is empty. Setters write plain fields that the state reads on its next advance,
 * so they can change a tween that is already running.
 */
#include "engine/tween/Tween.h"

namespace engine {

Tween& Tween::SetEase(Ease ease) {
    if (state_) state_->ease = ease;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (state_) {
        // Negative counts become -1 for endless; 0 is stored as it is but plays one loop.
        state_->loops = loops < 0 ? -1 : loops;
        state_->loopType = type;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // Once started, the delay is fixed. Before that, a new delay restarts the whole wait.
    if (state_ && !state_->started) {
        state_->delay = seconds > 0 ? seconds : 0;
        state_->delayLeft = state_->delay;
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> call) {
    if (state_) state_->onComplete = std::move(call);
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (state_) state_->autoKill = autoKill;
    return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
    if (state_) state_->ignoreTimeScale = ignore;
    return *this;
}

void Tween::Kill(bool complete) {
    if (state_) state_->Kill(complete);
}

void Tween::Complete() {
    if (state_) state_->Complete();
}

void Tween::Rewind() {
    if (state_) state_->Rewind();
}

void Tween::Restart(bool includeDelay) {
    if (state_) state_->Restart(includeDelay);
}

void Tween::Pause() {
    if (state_ && !state_->killed) state_->playing = false;
}

void Tween::Play() {
    if (state_ && !state_->killed) state_->playing = true;
}

bool Tween::IsActive() const {
    // Asking can itself kill the tween, when its target has gone.
    return state_ && state_->CheckTarget();
}

bool Tween::IsPlaying() const {
    return IsActive() && state_->playing;
}

float Tween::Elapsed() const {
    return state_ ? static_cast<float>(state_->position) : 0.f;
}

}  // namespace engine
