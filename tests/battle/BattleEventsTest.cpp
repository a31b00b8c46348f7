#include "battle/BattleEvents.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Counter : BattleEvents::Observer {
    int victories = 0;
    std::unique_ptr<Counter>* kills = nullptr;
    void OnVictory() override {
        ++victories;
        if (kills) kills->reset();  // destroys an observer while being told
    }
};

TEST(BattleEvents, ObserversMayLeaveWhileToldAndAreDroppedWhenDestroyed) {
    Counter stays;
    auto leaves = std::make_unique<Counter>();
    stays.kills = &leaves;
    BattleEvents::Subscribe(stays);
    BattleEvents::Subscribe(*leaves);
    BattleEvents::Subscribe(stays);  // twice is once
    BattleEvents::Victory();  // `leaves` is gone before its turn and must not be called
    EXPECT_EQ(leaves, nullptr);
    EXPECT_EQ(stays.victories, 1);
    BattleEvents::Victory();
    EXPECT_EQ(stays.victories, 2);
    {
        Counter scoped;
        BattleEvents::Subscribe(scoped);
    }
    BattleEvents::Victory();  // the destroyed one is no longer told
    EXPECT_EQ(stays.victories, 3);
    BattleEvents::Unsubscribe(stays);
}

}  // namespace
