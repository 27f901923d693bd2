/*
 * Pins the order in which Event calls its handlers and how a Subscription token ends a
 * subscription: by Unsubscribe or by going out of scope, but not after Release. Handlers write to
 * a list or a counter, so a missing or extra call changes the result.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/Event.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

TEST(EventTest, HandlersRunInSubscriptionOrderUntilUnsubscribed) {
    Event<int> e;
    std::vector<std::string> calls;
    Subscription a = e.Subscribe([&](int v) { calls.push_back(fmt::format("a{}", v)); });
    Subscription b = e.Subscribe([&](int v) { calls.push_back(fmt::format("b{}", v)); });
    e.Raise(1);
    a.Unsubscribe();
    e.Raise(2);
    {
        // The token dies at the closing brace, before the next raise, so this handler is never
        // called.
        Subscription scoped = e.Subscribe([&](int) { calls.push_back("scoped"); });
    }
    e.Raise(3);
    EXPECT_THAT(calls, ElementsAre("a1", "b1", "b2", "b3"));
}

TEST(EventTest, UnsubscribeAndSubscribeDuringARaiseAreSafe) {
    Event<> e;
    std::vector<std::string> calls;
    // Both tokens are declared ahead of the first handler, which captures them by reference.
    Subscription second;
    Subscription late;
    Subscription first = e.Subscribe([&] {
        calls.push_back("first");
        second.Unsubscribe();  // removed before its turn: not called
        late = e.Subscribe([&] { calls.push_back("late"); });  // joins from the next raise
        first.Unsubscribe();                                   // removing itself while running
    });
    second = e.Subscribe([&] { calls.push_back("second"); });
    e.Raise();
    e.Raise();
    EXPECT_THAT(calls, ElementsAre("first", "late"));
}

TEST(EventTest, TokensAreMovableAndMayOutliveTheEvent) {
    Subscription kept;
    int n = 0;
    {
        Event<> e;
        Subscription s = e.Subscribe([&] { ++n; });
        kept = std::move(s);
        e.Raise();
        Subscription forever = e.Subscribe([&] { n += 10; });
        forever.Release();
        e.Raise();
    }
    kept.Unsubscribe();  // the event is gone: harmless
    // The first raise adds 1 and the second 1 + 10: the handler survived the move of its token,
    // and the other one survived Release.
    EXPECT_EQ(n, 12);
}

}  // namespace
}  // namespace engine
