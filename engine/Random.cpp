/*
 * Produces the random draws from four words of state that Seed fills and Next advances. Both Range
 * methods draw through Next, so the order and number of calls decide all later results.
 */
#include "engine/Random.h"

namespace engine {

namespace {
// k must be 1 to 63, as a shift by 64 is undefined.
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::Seed(uint64_t seed) {
    uint64_t z = seed;
    for (auto& s : s_) {
        z += 0x9e3779b97f4a7c15ULL;
        uint64_t x = z;
        x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
        x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
        s = x ^ (x >> 31);
    }
}

uint64_t Random::Next() {
    uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

int Random::Range(int lo, int hi) {
    // No draw is taken here, so later results do not shift.
    if (hi <= lo) return lo;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;
    // Rejection keeps every value equally likely.
    uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    // For 1 to 6 the span is 6, and the top 4 of the 2^64 possible draws are thrown back, because
    // the rest divide evenly by 6. One call can thus use several draws.
    uint64_t r;
    do r = Next();
    while (r >= limit);
    return static_cast<int>(lo + static_cast<int64_t>(r % span));
}

float Random::Range(float lo, float hi) {
    if (hi <= lo) return lo;
    // 24 random bits over [0, 2^24] inclusive so that both ends can be drawn.
    double u = static_cast<double>(Next() % ((1ULL << 24) + 1)) / static_cast<double>(1ULL << 24);
    return static_cast<float>(lo + (static_cast<double>(hi) - lo) * u);
}

}  // namespace engine
