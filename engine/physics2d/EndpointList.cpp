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
