#pragma once
// Routine: a stepwise routine as a C++20 coroutine, started on a behaviour and owned by it:
//
//   Routine Blink(int times) {              // parameters by value
//     for (int i = 0; i < times; ++i) {
//       co_await Seconds(0.5f);             // scaled game time
//       ...
//     }
//     co_await FlyIn();                     // nested: resumes when FlyIn ends
//   }
//   StartRoutine(Blink(3));
//
// A routine runs at once up to its first wait. Waits resume in step 4 of the frame
// (after Update), from the next frame on; EndOfFrame() resumes in step 7. A routine ends
// as done or stopped: StopRoutine/StopAllRoutines, deactivation or destruction of the
// owner destroy its frame at once (a routine stopping itself finishes its current step
// first). An exception escaping a routine ends it and propagates out of the frame.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace engine {

class Routine;

namespace detail {

enum class WaitKind : uint8_t {
    None,
    NextFrame,
    Seconds,
    RealSeconds,
    Until,
    While,
    Event,
    EndOfFrame,
    Child
};

struct RoutinePromise {
    WaitKind wait = WaitKind::None;
    double deadline = 0;
    std::function<bool()> predicate;
    int setFrame = 0;
    int setPhase = 0;
    std::coroutine_handle<RoutinePromise> child;
    std::coroutine_handle<RoutinePromise> parent;
    std::exception_ptr error;

    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<RoutinePromise> h) noexcept;
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    // Records what the routine waits for, with the frame and phase it started waiting in.
    void SetWait(WaitKind kind);
    // True when the wait is over in the given frame phase (see FramePhase).
    bool Ready(int phase) const;
};

using RoutineCoroutine = std::coroutine_handle<RoutinePromise>;

struct WaitAwaiter {
    WaitKind kind;
    double deadline = 0;
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(RoutineCoroutine h) {
        auto& p = h.promise();
        p.deadline = deadline;
        p.predicate = std::move(predicate);
        p.SetWait(kind);
    }
    void await_resume() const noexcept {}
};

}  // namespace detail

// The coroutine return type. Movable, owns its frame until started or awaited.
class Routine {
public:
    using promise_type = detail::RoutinePromise;

    Routine() = default;
    explicit Routine(detail::RoutineCoroutine h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Awaiting a routine runs it nested, starting now; the awaiting routine resumes when it
    // ends (in the same step). Exceptions travel up to the awaiting routine.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    std::coroutine_handle<> await_suspend(detail::RoutineCoroutine parent);
    void await_resume();

    bool valid() const { return static_cast<bool>(h_); }
    // Hands the frame over (to a scheduler).
    detail::RoutineCoroutine Release() {
        auto h = h_;
        h_ = {};
        return h;
    }

private:
    detail::RoutineCoroutine h_;
};

// State shared by a started routine and its handles.
struct RoutineStatus {
    uint64_t id = 0;
    bool done = false;     // ended, by finishing or being stopped
    bool stopped = false;  // ended by a stop
};

// Handle of a started routine. done() once it finished or was stopped. Awaitable:
// `co_await handle` waits (from the next frame on) until that routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineStatus> s) : status_(std::move(s)) {}
    bool done() const { return !status_ || status_->done; }
    bool stopped() const { return status_ && status_->stopped; }
    bool valid() const { return static_cast<bool>(status_); }
    uint64_t id() const { return status_ ? status_->id : 0; }
    const std::shared_ptr<RoutineStatus>& status() const { return status_; }

    bool await_ready() const noexcept { return done(); }
    void await_suspend(detail::RoutineCoroutine h) const;
    void await_resume() const noexcept {}

private:
    std::shared_ptr<RoutineStatus> status_;
};

// Resumes in the next frame.
inline detail::WaitAwaiter NextFrame() {
    return {detail::WaitKind::NextFrame};
}
// Resumes once `seconds` of scaled game time have passed.
detail::WaitAwaiter Seconds(float seconds);
// Resumes once `seconds` of real time (Time::realtimeSinceStartup) have passed.
detail::WaitAwaiter RealSeconds(float seconds);
// Resumes in the first frame in which predicate() is true.
inline detail::WaitAwaiter Until(std::function<bool()> predicate) {
    return {detail::WaitKind::Until, 0, std::move(predicate)};
}
// Resumes in the first frame in which predicate() is true, for a condition that only
// changes through a frame's work (a tap, a routine, a delayed call), never by time alone: a
// resting loop does not wake to check it, as it does for Until (a tap the child is awaited
// for costs nothing while the child thinks).
inline detail::WaitAwaiter UntilEvent(std::function<bool()> predicate) {
    return {detail::WaitKind::Event, 0, std::move(predicate)};
}
// Resumes once scaled game time (Time::timeAsDouble) reaches `time`: a timer for waits that
// keep step with a start ("each pulse at its time from the start of the sound").
inline detail::WaitAwaiter UntilTime(double time) {
    return {detail::WaitKind::Seconds, time};
}
// Resumes in the first frame in which predicate() is false.
inline detail::WaitAwaiter While(std::function<bool()> predicate) {
    return {detail::WaitKind::While, 0, std::move(predicate)};
}
// Resumes at the end of this frame (step 7), after rendering.
inline detail::WaitAwaiter EndOfFrame() {
    return {detail::WaitKind::EndOfFrame};
}

}  // namespace engine
