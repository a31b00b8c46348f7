/*
 * Checks the saved profile (energy, coins, level, pack and skill counts) against an in-memory
 * store and a clock that moves only when told to. A test usually writes raw keys, builds a Launch
 * over them, calls the profile and then reads the result back through the profile or from the
 * store. The store and clock live outside the Launch, so a second Launch over the same store acts
 * as a restart. The refill tests depend on two keys together: the energy and the time stamp its
 * period is counted from.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/DateTime.h"
#include "engine/Engine.h"
#include "engine/FixedClock.h"
#include "engine/MemoryPrefs.h"
#include "profile/BrawnManager.h"
#include "profile/StoredCount.h"
#include "../engine/LogCapture.h"

namespace {

const engine::DateTime kNoon{2026, 12, 25, 12, 0, 0};

// A profile over a store and a clock that the test holds, as a launch of the game sees them.
struct Launch {
    // The engine is given bare pointers, so a test declares the store and the clock before its
    // Launch, and they are destroyed after it.
    explicit Launch(engine::MemoryPrefs& prefs, engine::FixedClock& clock) {
        world.prefs = &prefs;
        world.clock = &clock;
    }
    BrawnManager& profile() { return BrawnManager::Instance(world); }
    engine::Engine world{{std::filesystem::temp_directory_path()}};
};

TEST(BrawnManager, FirstRunSeedsOnceAndEveryChangeReachesTheStore) {
    engine::MemoryPrefs prefs;
    engine::FixedClock clock(kNoon);
    {
        // Before seeding, a missing count reads as 0. The inner blocks end one Launch before the
        // next begins.
        Launch fresh(prefs, clock);
        EXPECT_EQ(fresh.profile().Brawns(), 0);
        EXPECT_EQ(fresh.profile().Levels(), 0);
    }
    {
        Launch first(prefs, clock);
        first.profile().SeedFirstRun();
        EXPECT_EQ(first.profile().Brawns(), 10);
        EXPECT_EQ(first.profile().Levels(), 1);
        EXPECT_EQ(prefs.GetString("TestBrawnsTime"), "2026-12-25T12:00:00");
        EXPECT_EQ(prefs.GetInt("FirstTestValue"), 1);
        // No save call follows these changes: the second Launch has to find them in the store.
        first.profile().Brawns(3);
        first.profile().AddCoins(250);
        first.profile().NextLevel();
    }
    Launch second(prefs, clock);
    second.profile().SeedFirstRun();  // seeded already: nothing moves
    EXPECT_EQ(second.profile().Brawns(), 3);
    EXPECT_EQ(second.profile().Coins(), 250);
    EXPECT_EQ(second.profile().Levels(), 2);
    EXPECT_EQ(second.profile().tempLevelId, 1);  // memory only
}

// Energy has two ways in. AddBrawns may pass 10, so 10 + 20 gives 30, while AddBrawnByTime neither
// raises that 30 nor cuts it back to 10.
TEST(BrawnManager, RewardsPassTheRefillCeilingAndCoinsStopAtZero) {
    engine::MemoryPrefs prefs;
    engine::FixedClock clock(kNoon);
    Launch launch(prefs, clock);
    BrawnManager& p = launch.profile();
    p.Brawns(10);
    p.AddBrawns(20);
    EXPECT_EQ(p.Brawns(), 30);
    p.AddBrawnByTime(1);  // the time refill keeps the ceiling
    EXPECT_EQ(p.Brawns(), 30);
    p.Coins(100);
    p.DelCoins(150);
    EXPECT_EQ(prefs.GetInt("TestCoins"), 0);
    p.ToMaxLevel();
    EXPECT_EQ(prefs.GetInt("TestLevels"), 10);
}

TEST(BrawnManager, OnlyAStoredOneMeansThePackIsTaken) {
    engine::MemoryPrefs prefs;
    engine::FixedClock clock(kNoon);
    Launch launch(prefs, clock);
    // The store changes under one living Launch, so the answer must follow the stored value at
    // each call. The test is for exactly 1, not for non-zero.
    for (int state : {0, 2, -1, 1}) {
        prefs.SetInt("TestPackGetState", state);
        EXPECT_EQ(launch.profile().IsGetPack(), state == 1) << state;
    }
    // The loop leaves a 1 behind. Without this the check after GetPack would pass even if GetPack
    // wrote nothing.
    prefs.DeleteAll();
    launch.profile().GetPack();
    EXPECT_EQ(prefs.GetInt("TestPackGetState"), 1);
}

// One stored energy and the seconds since its stamp, with what a refill must leave. A period is
// 300 s: 7 energy after 650 s gains two and becomes 9.
struct RefillCase {
    int energy;
    int elapsed;
    int energyAfter;
    // Whether the stamp moves to the present. It does so once more than one period has passed,
    // even if no energy could be added, as with 12 after 650 s.
    bool stampRestarts;
};

class BrawnRefill : public testing::TestWithParam<RefillCase> {};

TEST_P(BrawnRefill, AddsWholePeriodsWithinTheCeilingOrNothing) {
    const RefillCase c = GetParam();
    engine::MemoryPrefs prefs;
    engine::FixedClock clock(kNoon);
    prefs.SetInt("TestBrawns", c.energy);
    prefs.SetString("TestBrawnsTime", kNoon.IsoText());
    Launch launch(prefs, clock);
    clock.Advance(c.elapsed);
    // The return value is the seconds since the old stamp, not the energy gained, and it is the
    // same when nothing is added.
    EXPECT_EQ(launch.profile().RefillByTime(), c.elapsed);
    EXPECT_EQ(launch.profile().Brawns(), c.energyAfter);
    std::string expectedStamp = c.stampRestarts ? kNoon.AddSeconds(c.elapsed).IsoText() : kNoon.IsoText();
    EXPECT_EQ(prefs.GetString("TestBrawnsTime"), expectedStamp);
}

INSTANTIATE_TEST_SUITE_P(Cases, BrawnRefill,
                         testing::Values(RefillCase{9, 650, 10, true},  // what fits of two periods
                                         RefillCase{0, 86400, 10, true},  // a day away fills up
                                         RefillCase{12, 650, 12, true},   // above the ceiling: nothing
                                         RefillCase{7, 650, 9, true},   // the 50 s remainder is dropped
                                         RefillCase{5, 300, 5, false},  // exactly one period is not more
                                         RefillCase{5, 301, 6, true}, RefillCase{0, 3000, 10, true},
                                         RefillCase{10, 299, 10, false}));

// A stamp that cannot be parsed gives no energy and is replaced by the present time, so the next
// refill comes 301 s later instead of never.
TEST(BrawnManager, AStampInAnotherFormStartsThePeriodNow) {
    engine::MemoryPrefs prefs;
    engine::FixedClock clock(kNoon);
    prefs.SetInt("TestBrawns", 4);
    // What a culture-formatted stamp from before looked like, and a damaged value.
    for (const char* old : {"12/25/2026 9:00:00 AM", "garbage"}) {
        prefs.SetString("TestBrawnsTime", old);
        Launch launch(prefs, clock);
        EXPECT_EQ(launch.profile().RefillByTime(), 0) << old;
        EXPECT_EQ(prefs.GetString("TestBrawnsTime"), clock.Now().IsoText()) << old;
        EXPECT_EQ(launch.profile().Brawns(), 4) << old;
        clock.Advance(301);
        launch.profile().RefillByTime();
        EXPECT_EQ(launch.profile().Brawns(), 5) << old;
        // Puts the energy back for the next text. The clock is not put back, which is why the
        // stamp is compared with clock.Now() and not with kNoon.
        launch.profile().Brawns(4);
    }
}

TEST(BrawnManager, AStampLaterThanNowStartsThePeriodNow) {
    engine::MemoryPrefs prefs;
    engine::FixedClock clock(kNoon);
    prefs.SetInt("TestBrawns", 4);
    prefs.SetString("TestBrawnsTime", kNoon.AddSeconds(86400).IsoText());  // the clock was set back a day
    Launch launch(prefs, clock);
    // The difference would be -86400 s. Keeping such a stamp would hold back refills until the
    // clock had caught up with it.
    EXPECT_EQ(launch.profile().RefillByTime(), 0);
    EXPECT_EQ(prefs.GetString("TestBrawnsTime"), kNoon.IsoText());
    clock.Advance(301);
    launch.profile().RefillByTime();
    EXPECT_EQ(launch.profile().Brawns(), 5);
}

TEST(BrawnManager, AClockPastTheYear9999StillRefills) {
    engine::MemoryPrefs prefs;
    engine::FixedClock clock(engine::DateTime{9999, 12, 31, 23, 58, 0});
    prefs.SetInt("TestBrawns", 4);
    prefs.SetString("TestBrawnsTime", clock.Now().IsoText());
    Launch launch(prefs, clock);
    clock.Advance(301);
    enginetest::LogCapture log;
    launch.profile().RefillByTime();
    // 23:58:00 plus 301 s crosses into a five-digit year. The second refill must read this text
    // back: were it refused, the period would restart and the energy would stay at 5, not reach 6.
    EXPECT_EQ(prefs.GetString("TestBrawnsTime"), "10000-01-01T00:03:01");
    clock.Advance(301);
    launch.profile().RefillByTime();
    EXPECT_EQ(launch.profile().Brawns(), 6);
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}

struct CountCase {
    const char* what;
    int stored;
    // A plain function pointer, so the rows can use only lambdas that capture nothing.
    void (*change)(BrawnManager&);
    const char* key;
    int after;
};

class StoredCounts : public testing::TestWithParam<CountCase> {};

TEST_P(StoredCounts, SaturateAtTheCeilingAndNeverGoBelowZero) {
    const CountCase c = GetParam();
    engine::MemoryPrefs prefs;
    engine::FixedClock clock(kNoon);
    prefs.SetInt(c.key, c.stored);
    // Matters to the rows that call RefillByTime: an hour is 12 periods. Energy of -5 counts as 0
    // and fills to 10, where plain addition would give 7.
    prefs.SetString("TestBrawnsTime", kNoon.IsoText());
    Launch launch(prefs, clock);
    clock.Advance(3600);
    c.change(launch.profile());
    EXPECT_EQ(prefs.GetInt(c.key), c.after) << c.what;
}

// The ceiling lies below the largest int: 2147483000 + 500 would still fit, yet must end at
// kCeiling. Taking away the lowest int from 30 would give 2147483678, which no int holds, and must
// saturate too. A refill leaves energy that is already above its limit untouched, even at
// 2147483647. The SkillCount row only reads, yet the stored -3 must become 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredCounts,
    testing::Values(
        CountCase{"coins reward", 2147483000, [](BrawnManager& p) { p.AddCoins(500); }, "TestCoins",
                  StoredCount::kCeiling},
        CountCase{"energy reward", 2147483640, [](BrawnManager& p) { p.AddBrawns(10); }, "TestBrawns",
                  StoredCount::kCeiling},
        CountCase{"an hour's refill at the top", 2147483647, [](BrawnManager& p) { p.RefillByTime(); },
                  "TestBrawns", 2147483647},
        CountCase{"a level past the top", StoredCount::kCeiling, [](BrawnManager& p) { p.NextLevel(); },
                  "TestLevels", StoredCount::kCeiling},
        CountCase{"negative energy refills", -5, [](BrawnManager& p) { p.RefillByTime(); }, "TestBrawns", 10},
        CountCase{"negative coins earn", -2147483647 - 1, [](BrawnManager& p) { p.AddCoins(40); }, "TestCoins",
                  40},
        CountCase{"spending more than there is", 30, [](BrawnManager& p) { p.DelCoins(100); }, "TestCoins", 0},
        CountCase{"spending the lowest int", 30, [](BrawnManager& p) { p.DelCoins(-2147483647 - 1); },
                  "TestCoins", StoredCount::kCeiling},
        CountCase{"a skill count below 0", -3, [](BrawnManager& p) { p.SkillCount(2); }, "RunItemSkill2", 0},
        CountCase{"a skill count past the top", 0,
                  [](BrawnManager& p) { p.SetSkillCount(2, 2147483647); }, "RunItemSkill2", StoredCount::kCeiling}));

TEST(StoredCount, ABelowZeroValueIsToldOnce) {
    engine::MemoryPrefs prefs;
    prefs.SetInt("TestCoins", -7);
    // Captures the log before the first read, since two reads may produce one line between them.
    enginetest::LogCapture log;
    EXPECT_EQ(StoredCount::Read(prefs, "TestCoins"), 0);
    EXPECT_EQ(StoredCount::Read(prefs, "TestCoins"), 0);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("TestCoins"), std::string::npos) << log.lines[0];
}

TEST(DateTimeIso, RoundTripsAndRefusesEveryOtherForm) {
    engine::DateTime t{2026, 3, 7, 9, 5, 4};
    EXPECT_EQ(t.IsoText(), "2026-03-07T09:05:04");
    EXPECT_EQ(engine::DateTime::ParseIso(t.IsoText()), t);
    engine::DateTime far{12026, 3, 7, 9, 5, 4};
    EXPECT_EQ(engine::DateTime::ParseIso(far.IsoText()), far);
    // Years beyond 9999 are accepted, but a zero-padded 02026 is not. Fields must have their full
    // width and name a real date and time, with nothing after the seconds.
    for (const char* bad : {"2026-3-07T09:05:04", "2026-02-30T00:00:00", "2026-03-07 09:05:04",
                            "2026-03-07T24:00:00", "2026-03-07T09:05:04Z", "3/7/2026 9:05:04 AM", "02026-03-07T09:05:04", ""})
        EXPECT_FALSE(engine::DateTime::ParseIso(bad)) << bad;
}

}  // namespace
