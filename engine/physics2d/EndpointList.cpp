#include "engine/physics2d/EndpointList.h"

#include <algorithm>

namespace engine {

size_t EndpointList::MarkDropped(const std::vector<uint32_t>& proxies) {
    size_t from = ends_.size();
    for (uint32_t p : proxies)
        for (uint32_t tag : {p << 1, (p << 1) | 1u}) {
            if (at_[tag] == kGone) continue;
            from = std::min<size_t>(from, at_[tag]);
            at_[tag] = kGone;
        }
    return from;
}

void EndpointList::Refresh(const std::vector<uint32_t>& dropped, std::vector<std::pair<uint32_t, uint32_t>>& crossings) {
    size_t from = MarkDropped(dropped);
    // An insertion sort that also leaves out the dropped ends: nearly every end is already in place and
    // costs one comparison with the largest before it, kept at hand.
    End* list = ends_.data();
    size_t n = ends_.size(), kept = 0;
    uint64_t top = 0;
    for (; kept < from; ++kept) {  // nothing dropped before `from`: every end stays where it is
        uint64_t key = list[kept].bits & kOrder;
        if (key < top) Sink(kept, list[kept], crossings);
        else top = key;
    }
    for (size_t i = from; i < n; ++i) {
        End e = list[i];
        if (at_[e.tag()] == kGone) continue;
        uint64_t key = e.bits & kOrder;
        if (key < top) {
            Sink(kept, e, crossings);
        } else {
            top = key;
            list[kept] = e;
            at_[e.tag()] = static_cast<uint32_t>(kept);
        }
        ++kept;
    }
    ends_.resize(kept);
}

void EndpointList::Sink(size_t kept, End e, std::vector<std::pair<uint32_t, uint32_t>>& crossings) {
    End* list = ends_.data();
    uint32_t p = e.tag() >> 1;
    size_t j = kept;
    do {
        End f = list[j - 1];
        if (((e.bits ^ f.bits) & 1u) && (f.tag() >> 1) != p) crossings.emplace_back(p, f.tag() >> 1);
        list[j] = f;
        at_[f.tag()] = static_cast<uint32_t>(j);
        --j;
    } while (j > 0 && Less(e, list[j - 1]));
    list[j] = e;
    at_[e.tag()] = static_cast<uint32_t>(j);
}

void EndpointList::Insert(const std::vector<uint32_t>& proxies, const float* lo, const float* hi) {
    if (proxies.empty()) return;
    added_.clear();
    for (uint32_t p : proxies) {
        added_.push_back(Make(lo[p], p << 1));
        added_.push_back(Make(hi[p], (p << 1) | 1u));
    }
    std::sort(added_.begin(), added_.end(), [](End a, End b) {
        return Less(a, b) || (!Less(b, a) && a.tag() < b.tag());
    });
    // Merged from the back in place: only the ends above the lowest new one move, which is few when
    // colliders re-enter at the edge of the world (a wrapping lane).
    size_t i = ends_.size(), j = added_.size();
    ends_.resize(i + j);
    for (size_t k = ends_.size(); j > 0;) {
        if (i > 0 && Less(added_[j - 1], ends_[i - 1])) ends_[--k] = ends_[--i];
        else ends_[--k] = added_[--j];
        at_[ends_[k].tag()] = static_cast<uint32_t>(k);
    }
}

}  // namespace engine
