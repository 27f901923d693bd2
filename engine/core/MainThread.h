#pragma once
// MainThread: tasks posted from any thread run on the main thread at the start of the
// next frame, in posting order. A task posted while the queue runs waits a frame.
#include <functional>

namespace engine {

class MainThread {
public:
    // Queues task (thread-safe).
    static void Post(std::function<void()> task);
    // Runs the tasks queued so far (the engine calls this at the start of each frame).
    static void RunPending();
    // Number of queued tasks.
    static size_t pendingCount();
    // True on the thread that first used the engine (the main thread).
    static bool IsMainThread();
    // Called (on the posting thread) after each Post: the input pass sets it to wake a loop
    // that sleeps waiting for events. Must be thread-safe; nullptr for none.
    static void SetWaker(std::function<void()> waker);
};

}  // namespace engine
