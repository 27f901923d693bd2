/*
 * Keeps what a suspended routine waits for in its promise, and decides when that wait is over.
 * Awaiting a nested Routine links the two promises as parent and child and switches straight into
 * the child; its final suspend undoes the link and switches back. An error stays in the promise of
 * the routine it escaped from until the awaiting side rethrows it.
 */
#include "engine/core/Routine.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

namespace detail {

Routine RoutinePromise::get_return_object() {
    return Routine(RoutineCoroutine::from_promise(*this));
}

std::coroutine_handle<> RoutinePromise::FinalAwaiter::await_suspend(
    std::coroutine_handle<RoutinePromise> h) noexcept {
    // A nested routine hands control straight back to the routine awaiting it.
    auto parent = h.promise().parent;
    if (parent) {
        parent.promise().wait = WaitKind::None;
        parent.promise().child = {};
        return parent;
    }
    // With no parent, control returns to whoever resumed the chain; the frame stays suspended at
    // its end, so done() and the error can still be read.
    return std::noop_coroutine();
}

void RoutinePromise::SetWait(WaitKind kind) {
    wait = kind;
    setFrame = Time::frameCount();
    setPhase = static_cast<int>(Engine::phase());
}

bool RoutinePromise::Ready(int phase) const {
    constexpr int kRoutines = static_cast<int>(FramePhase::Routines);
    constexpr int kEnd = static_cast<int>(FramePhase::EndOfFrame);
    int frame = Time::frameCount();
    switch (wait) {
        case WaitKind::None:
            return true;
        case WaitKind::Child:
            return false;
        case WaitKind::EndOfFrame:
            // A wait set earlier in this frame ends in this frame; one set during EndOfFrame
            // itself needs the next frame, or a loop on it would be ready again at once.
            return phase == kEnd && (setFrame < frame || setPhase < kEnd);
        default:
            break;
    }
    if (phase != kRoutines || setFrame >= frame) return false;
    switch (wait) {
        case WaitKind::NextFrame:
            return true;
        case WaitKind::Seconds:
            // The margin absorbs rounding: with a deadline of 0.3, a time of 0.2999995 already
            // counts.
            return Time::timeAsDouble() + 1e-6 >= deadline;
        case WaitKind::RealSeconds:
            return Time::realtimeSinceStartupAsDouble() + 1e-6 >= deadline;
        case WaitKind::Until:
        case WaitKind::Event:
            return !predicate || predicate();
        case WaitKind::While:
            return !predicate || !predicate();
        default:
            return false;
    }
}

}  // namespace detail

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = o.h_;
        o.h_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (h_) h_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(detail::RoutineCoroutine parent) {
    parent.promise().wait = detail::WaitKind::Child;
    parent.promise().child = h_;
    h_.promise().parent = parent;
    return h_;
}

void Routine::await_resume() {
    if (h_ && h_.promise().error) {
        auto e = h_.promise().error;
        h_.promise().error = nullptr;
        std::rethrow_exception(e);
    }
}

void RoutineHandle::await_suspend(detail::RoutineCoroutine h) const {
    auto& p = h.promise();
    // The predicate holds its own reference to the status, so the wait survives the handle being
    // destroyed.
    auto status = status_;
    p.predicate = [status] { return !status || status->done; };
    // A routine ends only in a frame's work (it runs or is stopped): no need to poll.
    p.SetWait(detail::WaitKind::Event);
}

detail::WaitAwaiter Seconds(float seconds) {
    // The deadline is fixed when Seconds is called, not when it is awaited: at time 10,
    // Seconds(0.5f) gives 10.5.
    return {detail::WaitKind::Seconds, Time::timeAsDouble() + seconds};
}

detail::WaitAwaiter RealSeconds(float seconds) {
    return {detail::WaitKind::RealSeconds, Time::realtimeSinceStartupAsDouble() + seconds};
}

}  // namespace engine
