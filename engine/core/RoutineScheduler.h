#pragma once
// RoutineScheduler: the routines of one behaviour. Owns their coroutine frames; a stopped
// routine's frame (with every routine it awaits) is destroyed at once, except the one
// running right now, which is destroyed as soon as it suspends. Finished routines are
// removed without reordering the live ones.
#include <memory>
#include <vector>

#include "engine/core/FramePhase.h"
#include "engine/core/Routine.h"

namespace engine {

class RoutineScheduler : public std::enable_shared_from_this<RoutineScheduler> {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Takes the routine and runs it up to its first wait.
    RoutineHandle Start(Routine routine);
    // Ends one routine (no-op when it already ended or belongs to another scheduler).
    void Stop(const RoutineHandle& handle);
    // Ends every routine.
    void StopAll();
    // Resumes the routines whose wait is over in this phase (Routines or EndOfFrame).
    void Step(FramePhase phase);
    // Frames on change: what the live routines wait for. everyFrame is set when one is
    // resumed or checked every frame (next frame, end of frame, a condition; a condition
    // waiting for an event only once it holds); gameDue and
    // realDue are lowered to the earliest deadline of those waiting for seconds.
    void NextWake(bool& everyFrame, double& gameDue, double& realDue) const;
    // Number of routines that have not ended.
    size_t count() const;
    bool empty() const { return count() == 0; }

private:
    struct Entry {
        detail::RoutineCoroutine root;
        std::shared_ptr<RoutineStatus> status;
        bool running = false;
        bool stopRequested = false;
    };
    // Resumes entries_[index]'s innermost routine; cleans up when it ended.
    void Resume(size_t index);
    void Finish(Entry& e, bool stopped);
    void Compact();

    std::vector<Entry> entries_;
    int depth_ = 0;  // > 0 while a routine of this scheduler runs: no erasing then
};

}  // namespace engine
