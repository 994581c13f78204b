/*
 * Checks that a subscription's lifetime bounds its listener's, and that listeners can change the
 * list while it is being walked.
 */
#include "util/Signal.h"

#include <gtest/gtest.h>

#include <string>

TEST(Signal, ListenersEndWithTheirSubscription) {
    Signal<int> signal;
    int sum = 0;
    {
        const Subscription subscription = signal.subscribe([&](int value) { sum += value; });
        signal.emit(2);
    }
    signal.emit(5);
    EXPECT_EQ(sum, 2);
}

TEST(Signal, ListenersMayComeAndGoDuringAWalk) {
    Signal<> signal;
    std::string calls;
    Subscription first, second, late;
    // The cancelled second listener is skipped in this same walk, while the one added during it
    // waits for the next emit.
    first = signal.subscribe([&] {
        first.cancel();
        second.cancel();
        late = signal.subscribe([&] { calls += "c"; });
        calls += "a";
    });
    second = signal.subscribe([&] { calls += "b"; });
    signal.emit();
    EXPECT_EQ(calls, "a");
    signal.emit();
    EXPECT_EQ(calls, "ac");
}
