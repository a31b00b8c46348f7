#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

// One axis of the sweep and prune: both ends of every collider's interval on that axis, kept in order
// from one step to the next. Only the ends that moved are looked at, each against its neighbours; ends
// that pass each other do more work, so objects moving together (a lane of monsters) are nearly free and
// an axis where nothing moved costs nothing.
class EndpointList {
public:
    // The end's value as an unsigned number in the same order (upper half), then whether it is the
    // upper end (bit 31), then its proxy (below 2^31). Ordered as a number: by value, then lower ends
    // before upper ones, so that touching intervals count as overlapping, then by proxy. Its tag is
    // proxy << 1, | 1 for the upper end.
    struct End {
        uint64_t bits;
        uint32_t proxy() const { return static_cast<uint32_t>(bits) & 0x7fffffffu; }
        bool upper() const { return (bits >> 31) & 1u; }
        uint32_t tag() const { return (proxy() << 1) | (upper() ? 1u : 0u); }
    };
    static constexpr uint32_t kGone = ~0u;
    static uint32_t ProxyOf(uint32_t tag) { return tag >> 1; }
    // Finite values only; -0 stands with +0.
    static End Make(float value, uint32_t tag) {
        uint32_t u = std::bit_cast<uint32_t>(value + 0.0f);
        u = (u & 0x80000000u) ? ~u : u | 0x80000000u;
        return {(static_cast<uint64_t>(u) << 32) | ((tag & 1u) << 31) | (tag >> 1)};
    }
    static bool Less(End a, End b) { return a.bits < b.bits; }
    // Whether one of the two is a lower end and the other an upper end.
    static bool Opposite(End a, End b) { return ((a.bits ^ b.bits) >> 31) & 1u; }

    void ReserveProxies(size_t n) {
        if (positionOf_.size() < 2 * n) positionOf_.resize(2 * n, kGone);
    }

    // New values for the ends of a proxy in the list; Refresh puts them in order.
    void Update(uint32_t p, float lo, float hi) {
        ends_[positionOf_[p << 1]] = Make(lo, p << 1);
        ends_[positionOf_[(p << 1) | 1u]] = Make(hi, (p << 1) | 1u);
    }

    // Removes the ends of the dropped proxies (those not in the list are passed over) and restores the
    // order after Update, given the proxies updated. Appends to `crossings` (p, q) whenever a lower end
    // of one proxy and an upper end of another pass each other, p's ending up below q's: the only way
    // their overlap on this axis can change. Each such pair is reported once.
    void Refresh(const std::vector<uint32_t>& dropped, const std::vector<uint32_t>& moved,
                 std::vector<std::pair<uint32_t, uint32_t>>& crossings);

    // Adds the ends of these proxies in order. Reports no crossings: the caller pairs them by a query.
    void Insert(const std::vector<uint32_t>& proxies, const float* lo, const float* hi);

    const std::vector<End>& ends() const { return ends_; }

private:
    // Puts the end at i, out of order with a neighbour, in order with both.
    void Restore(size_t i, std::vector<std::pair<uint32_t, uint32_t>>& crossings);
    // Moves the end at i down past the ends before it that it orders before (Rise: up past the ends
    // after it that order before it).
    void Sink(size_t i, std::vector<std::pair<uint32_t, uint32_t>>& crossings);
    void Rise(size_t i, std::vector<std::pair<uint32_t, uint32_t>>& crossings);
    // Takes out the ends of these proxies, keeping the order of the rest.
    void Drop(const std::vector<uint32_t>& proxies);

    std::vector<End> ends_;                   // in order
    std::vector<uint32_t> positionOf_;        // by tag: where the end stands in ends_, kGone when absent
    std::vector<End> inserting_;              // scratch for Insert
    std::vector<uint32_t> droppedPositions_;  // scratch for Drop: where the ends being dropped stood
};

}  // namespace engine
