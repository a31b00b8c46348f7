#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// One axis of the sweep and prune: both ends of every collider's interval on that axis, kept in order
// from one step to the next. Motion that keeps the order costs one pass; only ends that pass each other
// do more work, so objects moving together (a lane of monsters) are nearly free.
class EndpointList {
public:
    struct End {
        float value;
        uint32_t tag;  // proxy << 1 | 1 for the upper end
    };
    static uint32_t ProxyOf(uint32_t tag) { return tag >> 1; }
    // At equal values lower ends come first, so touching intervals count as overlapping.
    static bool Less(const End& a, const End& b) {
        return a.value < b.value || (a.value == b.value && (a.tag & 1u) < (b.tag & 1u));
    }

    // Rereads every end from lo/hi (indexed by proxy), drops the ends of proxies with drop[p] set and
    // restores the order. onCross(p, q) is called whenever a lower end of one proxy and an upper end of
    // another pass each other, which is the only way their overlap on this axis can change.
    template <class OnCross>
    void Refresh(const float* lo, const float* hi, const uint8_t* drop, OnCross&& onCross) {
        size_t kept = 0;
        for (size_t i = 0, n = ends_.size(); i < n; ++i) {
            End e = ends_[i];
            uint32_t p = e.tag >> 1;
            if (drop[p]) continue;
            e.value = (e.tag & 1u) ? hi[p] : lo[p];
            size_t j = kept;
            while (j > 0 && Less(e, ends_[j - 1])) {
                const End& f = ends_[j - 1];
                if (((e.tag ^ f.tag) & 1u) && (f.tag >> 1) != p) onCross(p, f.tag >> 1);
                ends_[j] = f;
                --j;
            }
            ends_[j] = e;
            ++kept;
        }
        ends_.resize(kept);
    }

    // Adds the ends of these proxies in order. Reports no crossings: the caller pairs them by a query.
    void Insert(const std::vector<uint32_t>& proxies, const float* lo, const float* hi);

    const std::vector<End>& ends() const { return ends_; }

private:
    std::vector<End> ends_, added_;
};

}  // namespace engine
