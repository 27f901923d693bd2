/*
 * Runs a list of root coroutines, each with a status shared with its handles. Start and Step both
 * go through Resume, which continues the innermost routine of a chain and finishes the entry when
 * its root is done or a stop was requested meanwhile. Routines can call back into the scheduler
 * while they run, so ended entries only lose their root at first; Compact erases them once no call
 * is nested.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <atomic>

namespace engine {

namespace {
std::atomic<uint64_t> g_nextRoutineId{1};

// While alive, entries are only marked, never erased (indexes stay valid).
struct DepthGuard {
    int& depth;
    explicit DepthGuard(int& d) : depth(d) { ++depth; }
    ~DepthGuard() { --depth; }
};

// Follows the chain of awaits to the routine that is really waiting: if A awaits B and B awaits C,
// this returns C.
detail::RoutineCoroutine Leaf(detail::RoutineCoroutine h) {
    while (h.promise().wait == detail::WaitKind::Child && h.promise().child) h = h.promise().child;
    return h;
}
}  // namespace

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries_) {
        if (e.root) Finish(e, true);
    }
}

RoutineHandle RoutineScheduler::Start(Routine routine) {
    auto status = std::make_shared<RoutineStatus>();
    status->id = g_nextRoutineId++;
    auto h = routine.Release();
    // An empty Routine gets no entry, just a handle that is already done.
    if (!h) {
        status->done = true;
        return RoutineHandle(status);
    }
    entries_.push_back({h, status});
    Resume(entries_.size() - 1);
    if (depth_ == 0) Compact();
    return RoutineHandle(status);
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (!handle.status()) return;
    {
        DepthGuard guard(depth_);
        for (size_t i = 0; i < entries_.size(); ++i) {
            Entry& e = entries_[i];
            if (e.status != handle.status() || !e.root) continue;
            // A frame cannot be destroyed while its own code is executing, so it is only marked
            // here and Resume finishes it after it suspends.
            if (e.running)
                e.stopRequested = true;
            else
                Finish(e, true);
            break;
        }
    }
    if (depth_ == 0) Compact();
}

void RoutineScheduler::StopAll() {
    {
        // Index loop: destroying a frame runs destructors that may start or stop routines.
        DepthGuard guard(depth_);
        for (size_t i = 0; i < entries_.size(); ++i) {
            Entry& e = entries_[i];
            if (!e.root) continue;
            if (e.running)
                e.stopRequested = true;
            else
                Finish(e, true);
        }
    }
    if (depth_ == 0) Compact();
}

size_t RoutineScheduler::count() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) {
        return e.root && !e.stopRequested;
    }));
}

void RoutineScheduler::NextWake(bool& everyFrame, double& gameDue, double& realDue) const {
    for (const Entry& e : entries_) {
        if (!e.root || e.stopRequested) continue;
        const detail::RoutinePromise& p = Leaf(e.root).promise();
        switch (p.wait) {
            case detail::WaitKind::Seconds:
                // Only ever lowered, so the caller must pass in a starting value: with gameDue at
                // 20 and deadlines 12.5 and 11, it ends at 11.
                gameDue = std::min(gameDue, p.deadline);
                break;
            case detail::WaitKind::RealSeconds:
                realDue = std::min(realDue, p.deadline);
                break;
            case detail::WaitKind::Event:
                // Only a frame's work can set it: due when it has.
                if (!p.predicate || p.predicate()) everyFrame = true;
                break;
            default:
                everyFrame = true;
                break;
        }
    }
}

void RoutineScheduler::Step(FramePhase phase) {
    auto keepAlive = shared_from_this();  // the owner may be destroyed by a routine
    {
        DepthGuard guard(depth_);
        size_t n = entries_.size();  // routines started during the step wait a frame
        for (size_t i = 0; i < n && i < entries_.size(); ++i) {
            Entry& e = entries_[i];
            if (!e.root || e.running) continue;
            if (!Leaf(e.root).promise().Ready(static_cast<int>(phase))) continue;
            Resume(i);
        }
    }
    if (depth_ == 0) Compact();
}

void RoutineScheduler::Resume(size_t index) {
    auto keepAlive = weak_from_this().lock();  // null when called from the constructor path
    detail::RoutineCoroutine leaf = Leaf(entries_[index].root);
    leaf.promise().wait = detail::WaitKind::None;
    entries_[index].running = true;
    DepthGuard guard(depth_);
    leaf.resume();  // may start routines (entries_ grows) or stop this one
    // Looked up again by index, because a routine started during the resume may have moved the
    // vector's storage.
    Entry& e = entries_[index];
    e.running = false;
    // Checks the root, not the leaf: a nested routine that ends continues its parent at once, so
    // one resume can finish the whole chain. A routine that ran to its end counts as finished even
    // if a stop was requested.
    if (e.root.done()) {
        // Copied out first, since Finish destroys the promise that holds it.
        std::exception_ptr error = e.root.promise().error;
        Finish(e, false);
        if (error) std::rethrow_exception(error);
    } else if (e.stopRequested) {
        Finish(e, true);
    }
}

// The entry is cleared and the status set before the frame is destroyed, because destructors in
// the frame may call the scheduler. They then see this routine as ended, and e, which may have
// moved by then, is not used again.
void RoutineScheduler::Finish(Entry& e, bool stopped) {
    auto root = e.root;
    e.root = {};
    e.status->done = true;
    e.status->stopped = stopped;
    root.destroy();  // destroys nested routines with it
}

// Shifts the indexes of later entries, so it must run only at depth 0, when no Step, Stop or
// Resume still relies on one.
void RoutineScheduler::Compact() {
    entries_.erase(
        std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.root; }),
        entries_.end());
}

}  // namespace engine
