/*
 * Runs short sleeping jobs through BackgroundThread and checks from the test thread when they have
 * ended: at the owner's scope exit, after a stop request and Join, and before a second Start's
 * work runs. The sleeps make a job outlast the call under test, so a missing wait shows up as a
 * failed expectation.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

#include "engine/core/BackgroundThread.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

TEST(BackgroundThreadTest, ItsOwnerGoingWaitsForTheWorkToEnd) {
    std::atomic<bool> done{false};
    {
        BackgroundThread thread;
        thread.Start([&done] {
            std::this_thread::sleep_for(50ms);
            done = true;
        });
        EXPECT_TRUE(thread.started());
    }
    EXPECT_TRUE(done);  // joined, not left running
}

TEST(BackgroundThreadTest, AStopRequestEndsWorkThatWatchesItsToken) {
    std::atomic<int> rounds{0};
    BackgroundThread thread;
    thread.Start([&rounds](std::stop_token stop) {
        while (!stop.stop_requested()) {
            ++rounds;
            std::this_thread::sleep_for(1ms);
        }
    });
    while (rounds == 0) std::this_thread::sleep_for(1ms);
    thread.RequestStop();
    thread.Join();
    EXPECT_FALSE(thread.started());
    const int ended = rounds;
    // Ten milliseconds would fit several more 1 ms rounds if the loop were still running.
    std::this_thread::sleep_for(10ms);
    EXPECT_EQ(rounds, ended);
}

TEST(BackgroundThreadTest, ANewStartFollowsTheWorkBeforeIt) {
    std::atomic<int> order{0};
    // A plain int is enough, because Join orders the worker's write before the read below.
    int secondSaw = -1;
    BackgroundThread thread;
    thread.Start([&order] {
        std::this_thread::sleep_for(30ms);
        order = 1;
    });
    thread.Start([&order, &secondSaw] { secondSaw = order; });
    thread.Join();
    EXPECT_EQ(secondSaw, 1);
}

}  // namespace
}  // namespace engine
