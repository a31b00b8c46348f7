#include "engine/physics2d/EndpointList.h"

#include <algorithm>

namespace engine {

void EndpointList::Drop(const std::vector<uint32_t>& proxies) {
    droppedPositions_.clear();
    for (uint32_t p : proxies)
        for (uint32_t tag : {p << 1, (p << 1) | 1u}) {
            if (positionOf_[tag] == kGone) continue;
            droppedPositions_.push_back(positionOf_[tag]);
            positionOf_[tag] = kGone;
        }
    std::sort(droppedPositions_.begin(), droppedPositions_.end());
    // The ends between two gone ones move down in a block, by the number of gone ends below them.
    End* list = ends_.data();
    size_t n = ends_.size();
    for (size_t g = 0; g < droppedPositions_.size(); ++g) {
        size_t from = droppedPositions_[g] + 1, by = g + 1;
        size_t to = g + 1 < droppedPositions_.size() ? droppedPositions_[g + 1] : n;
        std::copy(list + from, list + to, list + from - by);
        for (size_t k = from - by; k < to - by; ++k) positionOf_[list[k].tag()] = static_cast<uint32_t>(k);
    }
    ends_.resize(n - droppedPositions_.size());
}

void EndpointList::Refresh(const std::vector<uint32_t>& dropped, const std::vector<uint32_t>& moved,
                           std::vector<std::pair<uint32_t, uint32_t>>& crossings) {
    if (!dropped.empty()) Drop(dropped);
    const End* list = ends_.data();
    size_t n = ends_.size();
    // Most moved ends are still in order with their neighbours.
    auto misplaced = [&](uint32_t i) {
        return i != kGone &&
               ((i > 0 && Less(list[i], list[i - 1])) || (i + 1 < n && Less(list[i + 1], list[i])));
    };
    for (uint32_t p : moved)
        for (uint32_t tag = p << 1; tag <= ((p << 1) | 1u); ++tag)
            if (misplaced(positionOf_[tag])) Restore(positionOf_[tag], crossings);
}

// Only moved ends can be out of order (the others kept their order among themselves). An end put in
// order with its neighbours stays so while they stay its neighbours; moving an end makes one new pair of
// neighbours where it stood, compared at once. So once every moved end has been restored, the list is in
// order. Each swap puts one out-of-order pair right, for good: every crossing is reported once.
void EndpointList::Restore(size_t i, std::vector<std::pair<uint32_t, uint32_t>>& crossings) {
    const End* list = ends_.data();
    size_t n = ends_.size();
    size_t u;  // the upper of the two ends that met where the end left
    if (i > 0 && Less(list[i], list[i - 1])) {
        Sink(i, crossings);
        u = i + 1;
    } else {
        Rise(i, crossings);
        u = i;
    }
    for (; u > 0 && u < n && Less(list[u], list[u - 1]); ++u) Sink(u, crossings);
}

void EndpointList::Sink(size_t i, std::vector<std::pair<uint32_t, uint32_t>>& crossings) {
    End* list = ends_.data();
    End e = list[i];
    uint32_t p = e.proxy();
    size_t j = i;
    do {
        End f = list[j - 1];
        // A lower end and an upper end of different proxies changing places change their overlap.
        if (Opposite(e, f) && f.proxy() != p) crossings.emplace_back(p, f.proxy());
        list[j] = f;
        positionOf_[f.tag()] = static_cast<uint32_t>(j);
    } while (--j > 0 && Less(e, list[j - 1]));
    list[j] = e;
    positionOf_[e.tag()] = static_cast<uint32_t>(j);
}

void EndpointList::Rise(size_t i, std::vector<std::pair<uint32_t, uint32_t>>& crossings) {
    End* list = ends_.data();
    End e = list[i];
    uint32_t p = e.proxy();
    size_t j = i, n = ends_.size();
    do {
        End f = list[j + 1];
        if (Opposite(e, f) && f.proxy() != p) crossings.emplace_back(f.proxy(), p);
        list[j] = f;
        positionOf_[f.tag()] = static_cast<uint32_t>(j);
    } while (++j + 1 < n && Less(list[j + 1], e));
    list[j] = e;
    positionOf_[e.tag()] = static_cast<uint32_t>(j);
}

void EndpointList::Insert(const std::vector<uint32_t>& proxies, const float* lo, const float* hi) {
    if (proxies.empty()) return;
    inserting_.clear();
    for (uint32_t p : proxies) {
        inserting_.push_back(Make(lo[p], p << 1));
        inserting_.push_back(Make(hi[p], (p << 1) | 1u));
    }
    std::sort(inserting_.begin(), inserting_.end(), Less);
    // Merged from the back in place, each new end after the ends equal to it: only the ends above the
    // lowest new one move, in blocks, which is few when colliders re-enter at the edge of the world (a
    // wrapping lane).
    size_t i = ends_.size(), j = inserting_.size();
    ends_.resize(i + j);
    End* list = ends_.data();
    for (; j > 0; --j) {
        End e = inserting_[j - 1];
        size_t at = static_cast<size_t>(std::upper_bound(list, list + i, e, Less) - list);
        std::copy_backward(list + at, list + i, list + i + j);
        for (size_t k = at + j; k < i + j; ++k) positionOf_[list[k].tag()] = static_cast<uint32_t>(k);
        i = at;
        list[i + j - 1] = e;
        positionOf_[e.tag()] = static_cast<uint32_t>(i + j - 1);
    }
}

}  // namespace engine
