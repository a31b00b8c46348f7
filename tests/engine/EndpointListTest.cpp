#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "engine/physics2d/EndpointList.h"

using namespace engine;

namespace {

// Intervals that move a little or a lot, leave and come back, on a coarse grid so that ends often tie.
// After every refresh the list must be in order, and the crossings must be exactly the lower and upper
// ends of two intervals that changed order, each once, the proxy whose end is now below first.
TEST(EndpointList, KeepsOrderAndReportsEachCrossingOnce) {
    constexpr uint32_t kProxies = 40;
    std::mt19937 rng(5);
    auto value = [&](int lo, int hi) {
        return static_cast<float>(std::uniform_int_distribution<int>(lo, hi)(rng)) / 4;
    };
    std::vector<float> lo(kProxies), hi(kProxies);
    std::vector<bool> in(kProxies, false);
    EndpointList list;
    list.ReserveProxies(kProxies);
    auto place = [&](uint32_t p, float centre, float half) {
        lo[p] = centre - half;
        hi[p] = centre + half;
    };
    std::vector<uint32_t> added;
    for (uint32_t p = 0; p < kProxies; ++p) {
        place(p, value(-40, 40), value(0, 6));
        in[p] = true;
        added.push_back(p);
    }
    list.Insert(added, lo.data(), hi.data());

    // A lower end of p and an upper end of q (p != q) stand in this order when p's lower end is below.
    auto below = [&](uint32_t p, uint32_t q) { return lo[p] <= hi[q]; };
    for (int step = 0; step < 300; ++step) {
        std::vector<float> oldLo = lo, oldHi = hi;
        std::vector<uint32_t> dropped, moved;
        added.clear();
        for (uint32_t p = 0; p < kProxies; ++p) {
            int roll = std::uniform_int_distribution<int>(0, 19)(rng);
            if (!in[p]) {
                if (roll < 5) place(p, value(-40, 40), value(0, 6)), in[p] = true, added.push_back(p);
            } else if (roll == 0) {
                in[p] = false;
                dropped.push_back(p);
            } else if (roll < 12) {
                float shift = roll < 10 ? value(-2, 2) : value(-30, 30);
                place(p, (lo[p] + hi[p]) / 2 + shift, roll % 2 ? (hi[p] - lo[p]) / 2 : value(0, 6));
                list.Update(p, lo[p], hi[p]);
                moved.push_back(p);
            }
        }
        std::vector<std::pair<uint32_t, uint32_t>> crossings;
        list.Refresh(dropped, moved, crossings);
        list.Insert(added, lo.data(), hi.data());

        std::vector<std::pair<uint32_t, uint32_t>> expected;
        for (uint32_t p : moved)
            for (uint32_t q = 0; q < kProxies; ++q) {
                bool stayed = in[q] && std::find(added.begin(), added.end(), q) == added.end();
                if (q == p || !stayed) continue;
                bool qMoved = std::find(moved.begin(), moved.end(), q) != moved.end();
                // A pair of moved proxies is looked at from its smaller side only.
                if (qMoved && q < p) continue;
                auto flip = [&](uint32_t a, uint32_t b) {  // a's lower end against b's upper end
                    bool was = oldLo[a] <= oldHi[b], now = below(a, b);
                    if (was != now) expected.push_back(now ? std::pair{a, b} : std::pair{b, a});
                };
                flip(p, q);
                flip(q, p);
            }
        std::sort(expected.begin(), expected.end());
        std::sort(crossings.begin(), crossings.end());
        ASSERT_EQ(crossings, expected) << "step " << step;

        const auto& ends = list.ends();
        size_t live = static_cast<size_t>(std::count(in.begin(), in.end(), true));
        ASSERT_EQ(ends.size(), 2 * live) << "step " << step;
        for (size_t i = 1; i < ends.size(); ++i)
            ASSERT_FALSE(EndpointList::Less(ends[i], ends[i - 1])) << "step " << step;
        for (const auto& e : ends) {
            uint32_t p = EndpointList::ProxyOf(e.tag());
            ASSERT_TRUE(in[p]);
            ASSERT_EQ(e.bits, EndpointList::Make(e.tag() & 1u ? hi[p] : lo[p], e.tag()).bits);
        }
    }
}

}  // namespace
