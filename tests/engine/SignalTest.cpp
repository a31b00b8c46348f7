/*
 * Checks how a signal and its connections share the life of a listener. Connect() returns a
 * Connection that keeps the listener attached, and Emit() calls those still attached in the order
 * they joined. The tests end connections by scope, by hand, from inside a callback and by
 * destroying the signal.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Signal.h"

namespace {

using engine::Connection;
using engine::Signal;

TEST(Signal, EveryListenerIsToldUntilItsConnectionGoes) {
    Signal<int> s;
    std::vector<std::string> told;
    Connection a = s.Connect([&](int v) { told.push_back("a" + std::to_string(v)); });
    {
        Connection b = s.Connect([&](int v) { told.push_back("b" + std::to_string(v)); });
        s.Emit(1);
    }
    s.Emit(2);
    a.Disconnect();
    s.Emit(3);
    EXPECT_EQ(told, (std::vector<std::string>{"a1", "b1", "a2"}));
    EXPECT_EQ(s.size(), 0u);
}

TEST(Signal, AnEmitWalksTheListenersAsTheyWereWhenItStarted) {
    Signal<> s;
    std::vector<std::string> told;
    // Declared ahead of the first listener, which captures both by reference and changes them
    // during an emit.
    Connection late, second;
    Connection first = s.Connect([&] {
        told.push_back("first");
        second.Disconnect();  // not told any more, this time either
        if (!late.connected()) late = s.Connect([&] { told.push_back("late"); });
    });
    second = s.Connect([&] { told.push_back("second"); });
    s.Emit();
    s.Emit();
    // The first emit tells only "first", which drops "second" and adds "late" too late for that
    // round; the second emit tells "first" and "late".
    EXPECT_EQ(told, (std::vector<std::string>{"first", "first", "late"}));
}

TEST(Signal, AConnectionMayOutliveItsSignalAndMovesWithItsOwner) {
    std::vector<int> told;
    Connection kept;
    {
        auto s = std::make_unique<Signal<int>>();
        Connection c = s->Connect([&](int v) { told.push_back(v); });
        kept = std::move(c);
        EXPECT_FALSE(c.connected());
        s->Emit(1);
        EXPECT_TRUE(kept.connected());
    }
    EXPECT_FALSE(kept.connected());
    kept.Disconnect();
    EXPECT_EQ(told, (std::vector<int>{1}));
}

TEST(Signal, AListenerThatDropsItsOwnConnectionWhileToldIsSafe) {
    Signal<> s;
    int told = 0;
    // Held by pointer so that the listener can destroy the Connection itself in mid-call, not
    // merely disconnect it.
    auto owner = std::make_unique<Connection>();
    *owner = s.Connect([&] {
        ++told;
        owner.reset();
    });
    s.Emit();
    s.Emit();
    EXPECT_EQ(told, 1);
}

}  // namespace
