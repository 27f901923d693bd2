/*
 * Hands work from any thread to the main thread: Post appends to a locked queue and then calls the
 * waker, and RunPending takes the whole queue and runs it.
 */
#include "engine/core/MainThread.h"

#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/ProcessState.h"

namespace engine {

namespace {
struct MainThreadState {
    std::mutex mutex;
    std::vector<std::function<void()>> queue;
    std::thread::id mainId = std::this_thread::get_id();
    std::function<void()> waker;
};
MainThreadState& State() {
    static MainThreadState state;
    return state;
}
// Made during static initialisation, on the main thread, so that the first Post from a
// worker cannot claim to be the main thread.
[[maybe_unused]] MainThreadState& g_state = State();
// A reset drops the queued tasks without running them; mainId and the waker stay.
ProcessStateEntry g_reset{"MainThread", ProcessLayer::Core, [] {
                              std::lock_guard lock(State().mutex);
                              State().queue.clear();
                          }};
}  // namespace

void MainThread::Post(std::function<void()> task) {
    std::function<void()> waker;
    {
        std::lock_guard lock(State().mutex);
        State().queue.push_back(std::move(task));
        // Copied under the lock but called after it, so a waker that calls back into MainThread
        // does not deadlock.
        waker = State().waker;
    }
    if (waker) waker();
}

void MainThread::SetWaker(std::function<void()> waker) {
    std::lock_guard lock(State().mutex);
    State().waker = std::move(waker);
}

void MainThread::RunPending() {
    std::vector<std::function<void()>> tasks;
    {
        std::lock_guard lock(State().mutex);
        // The swap empties the queue and the lock is released before the tasks run, so a task may
        // Post; its new task waits for the next call.
        tasks.swap(State().queue);
    }
    for (auto& t : tasks) t();
}

size_t MainThread::pendingCount() {
    std::lock_guard lock(State().mutex);
    return State().queue.size();
}

bool MainThread::IsMainThread() {
    return std::this_thread::get_id() == State().mainId;
}

}  // namespace engine
