#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <map>
#include <set>

#include "engine/Random.h"

using engine::Random;

namespace {

TEST(Random, SameSeedSameSequenceAsTheReferenceGenerator) {
    // splitmix64 seeding a xoshiro256** core, computed from the published reference algorithms:
    // recorded replays depend on these draws never changing.
    Random r(1);
    EXPECT_EQ(r.Next(), 0xb3f2af6d0fc710c5ULL);
    EXPECT_EQ(r.Next(), 0x853b559647364ceaULL);
    EXPECT_EQ(r.Next(), 0x92f89756082a4514ULL);
    EXPECT_EQ(r.Next(), 0x642e1c7bc266a3a7ULL);

    Random a(42), b(7);
    std::vector<int> first;
    for (int i = 0; i < 50; ++i) first.push_back(a.Range(0, 1000));
    a.Seed(42);
    b.Seed(42);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(a.Range(0, 1000), first[i]);
        EXPECT_EQ(b.Range(0, 1000), first[i]);
    }
    Random c(43);
    int same = 0;
    for (int i = 0; i < 50; ++i) same += c.Range(0, 1000) == first[i];
    EXPECT_LT(same, 5);
}

TEST(Random, IntegerRangesIncludeBothEndsEvenly) {
    struct Case {
        int lo, hi;
    };
    for (Case c : {Case{-3, 3}, Case{0, 1}, Case{INT_MAX - 1, INT_MAX}, Case{INT_MIN, INT_MIN + 2}}) {
        SCOPED_TRACE(std::to_string(c.lo) + ".." + std::to_string(c.hi));
        Random r(5);
        std::map<int, int> seen;
        const int span = c.hi - c.lo + 1, draws = 1000 * span;
        for (int i = 0; i < draws; ++i) {
            int v = r.Range(c.lo, c.hi);
            ASSERT_GE(v, c.lo);
            ASSERT_LE(v, c.hi);
            ++seen[v];
        }
        ASSERT_EQ(static_cast<int>(seen.size()), span);
        for (auto [value, count] : seen) EXPECT_NEAR(count, 1000, 150) << value;
    }
    // The whole int range: a span of 2^32 must neither overflow nor fold onto one sign.
    Random r(9);
    int negative = 0;
    for (int i = 0; i < 1000; ++i) negative += r.Range(INT_MIN, INT_MAX) < 0;
    EXPECT_NEAR(negative, 500, 80);
}

TEST(Random, RealRangesAreClosed) {
    // With this seed both ends of [0, 1] come up within the first 20,510 draws (found by search).
    for (auto [lo, hi] : {std::pair{0.0f, 1.0f}, std::pair{-2.5f, 4.0f}}) {
        Random r(84248);
        bool low = false, high = false;
        for (int i = 0; i < 20600; ++i) {
            float v = r.Range(lo, hi);
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
            low |= v == lo;
            high |= v == hi;
        }
        EXPECT_TRUE(low && high) << lo << ".." << hi;
    }
    // An interval one float wide yields both its ends and nothing else.
    Random r(3);
    const float one = 1.0f, next = std::nextafter(1.0f, 2.0f);
    std::set<float> seen;
    for (int i = 0; i < 200; ++i) seen.insert(r.Range(one, next));
    EXPECT_EQ(seen, (std::set<float>{one, next}));
}

TEST(Random, EmptyAndReversedRangesGiveTheLowBound) {
    Random r(11);
    EXPECT_EQ(r.Range(4, 4), 4);
    EXPECT_EQ(r.Range(5, 2), 5);
    EXPECT_EQ(r.Range(2.5f, 2.5f), 2.5f);
    EXPECT_EQ(r.Range(3.0f, -1.0f), 3.0f);
}

}  // namespace
