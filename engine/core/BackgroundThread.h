#pragma once
// One of the engine's background threads: started with its work, asked to stop through the
// stop token the work may take, and always joined, at the latest when its owner goes (a
// thread left running at exit would outlive what it works on).

#include <stop_token>
#include <thread>
#include <type_traits>
#include <utility>

namespace engine {

class BackgroundThread {
public:
    BackgroundThread() = default;
    BackgroundThread(BackgroundThread&&) noexcept = default;
    BackgroundThread& operator=(BackgroundThread&& other) noexcept {
        if (this != &other) {
            Join();
            thread_ = std::move(other.thread_);
        }
        return *this;
    }
    ~BackgroundThread() { Join(); }

    // Runs `work` (taking a std::stop_token, or nothing) on a new thread, after the one
    // running before has ended.
    template <class Work>
    void Start(Work&& work) {
        Join();
        thread_ = std::jthread(std::forward<Work>(work));
    }
    // Whether a thread was started and not joined yet.
    bool started() const { return thread_.joinable(); }
    // Asks the work to stop; it sees it through its stop token.
    void RequestStop() { thread_.request_stop(); }
    // Waits for the work to end (nothing when none runs).
    void Join() {
        if (thread_.joinable()) thread_.join();
    }

private:
    std::jthread thread_;
};

}  // namespace engine
