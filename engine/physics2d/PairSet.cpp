/*
 * Stores each pair in a reusable slot and lists it under both its proxies, so creating or
 * destroying one must change the slot and both lists together.
 */
#include "engine/physics2d/PairSet.h"

#include <utility>

namespace engine {

uint32_t PairSet::Find(uint32_t p, uint32_t q) const {
    const auto& pp = partnerLists_[p];
    const auto& qp = partnerLists_[q];
    // Both lists hold the pair, so scanning the shorter one is enough.
    bool fromP = pp.size() <= qp.size();
    uint32_t wanted = fromP ? q : p;
    for (const Partner& e : fromP ? pp : qp)
        if (e.proxy == wanted) return e.pair;
    return kNone;
}

uint32_t PairSet::Create(uint32_t p, uint32_t q) {
    if (p > q) std::swap(p, q);
    uint32_t r;
    if (!freePairs_.empty()) {
        r = freePairs_.back();
        freePairs_.pop_back();
    } else {
        r = static_cast<uint32_t>(pairs_.size());
        pairs_.emplace_back();
    }
    TriggerPair& pr = pairs_[r];
    // The count survives the reset: a slot's first pair gets 1, Destroy makes it 2, the next pair
    // gets 3, so an index kept with 1 fails Alive.
    uint32_t generation = pr.generation + 1;
    pr = TriggerPair{};
    pr.a = p;
    pr.b = q;
    pr.generation = generation;
    pr.live = true;
    partnerLists_[p].push_back({q, r});
    partnerLists_[q].push_back({p, r});
    ++livePairs_;
    return r;
}

void PairSet::Unlist(uint32_t proxy, uint32_t pair, size_t at) {
    auto& list = partnerLists_[proxy];
    if (at >= list.size() || list[at].pair != pair) {
        // From the front: the partners a collider found on arrival sit there, and they leave first
        // (a lane walks left; those on its left wrap away before it).
        at = 0;
        while (list[at].pair != pair) ++at;
    }
    // The last partner fills the gap, so a caller removing while it walks the list must go from
    // back to front, as Requery does.
    list[at] = list.back();
    list.pop_back();
}

void PairSet::Destroy(uint32_t r, uint32_t proxy, size_t at) {
    TriggerPair& pr = pairs_[r];
    // The position fits only the named proxy's list; the other gets the largest size_t, which
    // makes Unlist search.
    Unlist(pr.a, r, proxy == pr.a ? at : ~size_t{0});
    Unlist(pr.b, r, proxy == pr.b ? at : ~size_t{0});
    pr.live = false;
    ++pr.generation;
    freePairs_.push_back(r);
    --livePairs_;
}

}  // namespace engine
