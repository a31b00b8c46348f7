#include "engine/physics2d/EndpointList.h"

#include <algorithm>

namespace engine {

void EndpointList::Insert(const std::vector<uint32_t>& proxies, const float* lo, const float* hi) {
    if (proxies.empty()) return;
    added_.clear();
    for (uint32_t p : proxies) {
        added_.push_back({lo[p], p << 1});
        added_.push_back({hi[p], (p << 1) | 1u});
    }
    std::sort(added_.begin(), added_.end(), [](const End& a, const End& b) {
        return Less(a, b) || (!Less(b, a) && a.tag < b.tag);
    });
    merged_.resize(ends_.size() + added_.size());
    std::merge(ends_.begin(), ends_.end(), added_.begin(), added_.end(), merged_.begin(), Less);
    ends_.swap(merged_);
}

}  // namespace engine
