#include "engine/physics2d/PairSet.h"

#include <utility>

namespace engine {

uint32_t PairSet::Find(uint32_t p, uint32_t q) const {
    const auto& pp = partners_[p];
    const auto& qp = partners_[q];
    bool fromP = pp.size() <= qp.size();
    uint32_t wanted = fromP ? q : p;
    for (const Partner& e : fromP ? pp : qp)
        if (e.proxy == wanted) return e.pair;
    return kNone;
}

uint32_t PairSet::Create(uint32_t p, uint32_t q) {
    if (p > q) std::swap(p, q);
    uint32_t r;
    if (!free_.empty()) {
        r = free_.back();
        free_.pop_back();
    } else {
        r = static_cast<uint32_t>(pairs_.size());
        pairs_.emplace_back();
    }
    TriggerPair& pr = pairs_[r];
    uint32_t generation = pr.generation + 1;
    pr = TriggerPair{};
    pr.a = p;
    pr.b = q;
    pr.generation = generation;
    pr.live = true;
    partners_[p].push_back({q, r});
    partners_[q].push_back({p, r});
    ++live_;
    return r;
}

void PairSet::Unlist(uint32_t proxy, uint32_t pair) {
    auto& list = partners_[proxy];
    // From the back: a proxy dropping all its pairs drops them last first.
    for (size_t i = list.size(); i-- > 0;)
        if (list[i].pair == pair) {
            list[i] = list.back();
            list.pop_back();
            return;
        }
}

void PairSet::Destroy(uint32_t r) {
    TriggerPair& pr = pairs_[r];
    Unlist(pr.a, r);
    Unlist(pr.b, r);
    pr.live = false;
    ++pr.generation;
    free_.push_back(r);
    --live_;
}

}  // namespace engine
