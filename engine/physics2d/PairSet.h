#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/physics2d/Prefetch.h"

namespace engine {

// Two colliders whose bounds overlap, with what the trigger events need to remember about them.
struct TriggerPair {
    // Flags: the shapes touch; a's object heard the enter; b's did; waiting in the world's list of pairs
    // to evaluate at the end of the step; the bounds alone decide whether the shapes touch.
    static constexpr uint8_t kTouching = 1, kHeardA = 2, kHeardB = 4, kDirty = 8, kAligned = 16;
    uint32_t a = 0, b = 0;  // proxies, a < b
    uint32_t generation = 0;
    uint32_t uncertainSlot = ~0u;  // place in the world's list of pairs that need the exact test
    uint8_t overlap = 0;  // bit 0: the bounds overlap on x, bit 1: on y
    uint8_t flags = 0;
    bool live = false;
};

// The pairs with stable indices (a generation per slot tells a stale index) and, per proxy, a compact
// list of its partners. Finding or dropping a pair scans a list: short, contiguous reads instead of the
// scattered ones a hash table or back-pointers cost when pairs are many. Allocates only when it grows.
class PairSet {
public:
    static constexpr uint32_t kNone = ~0u;
    struct Partner {
        uint32_t proxy, pair;
    };

    uint32_t Find(uint32_t p, uint32_t q) const;
    // p != q and no such pair yet.
    uint32_t Create(uint32_t p, uint32_t q);
    // `at` may name where the pair sits in one proxy's list (a caller walking that list).
    void Destroy(uint32_t index, uint32_t proxy = kNone, size_t at = 0);
    TriggerPair& operator[](uint32_t i) { return pairs_[i]; }
    const TriggerPair& operator[](uint32_t i) const { return pairs_[i]; }
    bool Alive(uint32_t i, uint32_t generation) const {
        return i < pairs_.size() && pairs_[i].live && pairs_[i].generation == generation;
    }
    size_t size() const { return livePairs_; }

    void ReserveProxies(size_t n) {
        if (partnerLists_.size() < n) partnerLists_.resize(n);
    }
    const std::vector<Partner>& PartnersOf(uint32_t proxy) const { return partnerLists_[proxy]; }
    // A hint that this pair and its partner's list are about to be used.
    void Prefetch(const Partner& e) const {
        engine::Prefetch(&pairs_[e.pair]);
        engine::Prefetch(partnerLists_[e.proxy].data());
    }

private:
    void Unlist(uint32_t proxy, uint32_t pair, size_t at);

    std::vector<TriggerPair> pairs_;                  // live ones and free slots
    std::vector<uint32_t> freePairs_;                 // slots of pairs_ to reuse
    std::vector<std::vector<Partner>> partnerLists_;  // by proxy
    size_t livePairs_ = 0;
};

}  // namespace engine
