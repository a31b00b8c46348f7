#pragma once
#include <cstdint>

namespace engine {

// The run's one seeded generator (splitmix64 seeding a xoshiro256** core): the same seed gives the
// same draws on every platform, which the simulator's byte-identical output relies on.
class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);
    uint64_t Next();
    // Whole number in [lo, hi], both ends included; lo when hi < lo.
    int Range(int lo, int hi);
    // Real number in the closed interval [lo, hi].
    float Range(float lo, float hi);

private:
    uint64_t s_[4];
};

}  // namespace engine
