/*
 * Checks how a victory reaches the observers subscribed to an engine's battle events, and how a
 * claimant on the dead-monster slot differs from an observer. BattleEvents::Of gives the events of
 * one engine, so the tests build real engines and count calls in a small observer. Lifetimes are
 * the main concern: an observer may die during a call, between two calls, or after its engine.
 */
#include "lane/BattleEvents.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/Engine.h"

namespace {

struct Counter : BattleEvents::Observer {
    int victories = 0;
    // Points at the owner rather than at the observer, so the reset also leaves the owner null for
    // the test to see.
    std::unique_ptr<Counter>* kills = nullptr;
    void OnVictory() override {
        ++victories;
        if (kills) kills->reset();  // destroys an observer while being told
    }
};

engine::Engine::Config Config() { return {std::filesystem::temp_directory_path()}; }

TEST(BattleEvents, ObserversMayLeaveWhileToldAndAreDroppedWhenDestroyed) {
    engine::Engine world(Config());
    BattleEvents& events = BattleEvents::Of(world);
    Counter stays;
    auto leaves = std::make_unique<Counter>();
    // The order of subscription matters: `stays` is told first and destroys `leaves` while that
    // one still waits for its turn.
    stays.kills = &leaves;
    events.Subscribe(stays);
    events.Subscribe(*leaves);
    events.Subscribe(stays);  // twice is once
    events.Victory();  // `leaves` is gone before its turn and must not be called
    EXPECT_EQ(leaves, nullptr);
    EXPECT_EQ(stays.victories, 1);
    events.Victory();
    EXPECT_EQ(stays.victories, 2);
    {
        Counter scoped;
        events.Subscribe(scoped);
    }
    events.Victory();  // the destroyed one is no longer told
    EXPECT_EQ(stays.victories, 3);
    events.Unsubscribe(stays);
    events.Victory();
    EXPECT_EQ(stays.victories, 3);
}

TEST(BattleEvents, EachEngineTellsOnlyItsOwnObserversWhichMayOutliveIt) {
    Counter first, second;
    auto a = std::make_unique<engine::Engine>(Config());
    engine::Engine b(Config());
    BattleEvents::Of(*a).Subscribe(first);
    BattleEvents::Of(b).Subscribe(second);
    BattleEvents::Of(*a).Victory();
    EXPECT_EQ(first.victories, 1);
    EXPECT_EQ(second.victories, 0);
    a.reset();  // `first` outlives the engine it watched: its destructor must not reach it (ASan)
    BattleEvents::Of(b).Victory();
    EXPECT_EQ(first.victories, 1);
    EXPECT_EQ(second.victories, 1);
}

TEST(BattleEvents, ADeadMonsterCountsAsReportedOnlyWhileItsSlotHasAClaimant) {
    engine::Engine world(Config());
    engine::Object* monster = world.CreateObject("monster");
    BattleEvents& events = BattleEvents::Of(world);
    Counter watcher;
    events.Subscribe(watcher);  // watching is not answering
    EXPECT_FALSE(events.DeadMonsterReported(*monster));
    int removed = 0;
    {
        // The claim lasts as long as this connection, so leaving the block frees the slot again.
        engine::Connection claim;
        ASSERT_TRUE(events.removeDeadMonster.Claim([&](engine::Object& m) { removed += &m == monster; }, claim));
        // The query itself runs the claimant, which is why `removed` ends at 1.
        EXPECT_TRUE(events.DeadMonsterReported(*monster));
    }
    EXPECT_FALSE(events.DeadMonsterReported(*monster));
    EXPECT_EQ(removed, 1);
}

}  // namespace
