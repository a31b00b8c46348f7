#pragma once
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/physics2d/Shape2D.h"

namespace engine {

// Proxies by layer and square cell, for line casts, point picks and pairing a collider that jumped.
// Cells are hashed, so the world has no bounds; colliders spanning many cells are kept in a per-layer
// list instead. Each layer also lists its proxies by row of cells, so that a cast along a row with few
// colliders in it looks at those instead of at every cell on the way. Allocates only when a cell, a row
// or the table of cells grows.
class CellGrid {
public:
    // A power of two, so cell coordinates are exact; a little under a lane's height (0.65), so that a
    // cell rarely holds two lanes.
    static constexpr float kCellSize = 0.5f;
    static constexpr int kLayers = 32;

    void ReserveProxies(size_t n) {
        if (placements_.size() < n) placements_.resize(n);
    }
    // Puts the proxy where the box is (moving it if it was elsewhere). The box may have changed only on
    // the axes given (bit 0 x, bit 1 y) since the proxy was last placed on this layer.
    void Place(uint32_t proxy, int layer, const Aabb& box, uint8_t axes = 3) {
        const Placement& at = placements_[proxy];
        // Most steps stay in the same cells: inline, and a few comparisons.
        auto stays = [&](int i, float v) { return v >= at.from[i] && v < at.to[i]; };
        if (at.layer == layer && !at.large && (!(axes & 1u) || (stays(0, box.min.x) && stays(1, box.max.x))) &&
            (!(axes & 2u) || (at.rect.y0 == CellOf(box.min.y) && at.rect.y1 == CellOf(box.max.y))))
            return;
        Move(proxy, layer, box);
    }
    void Remove(uint32_t proxy);
    // Layers that hold at least one proxy, as a mask.
    uint32_t layersInUse() const { return layersInUse_; }

    // Calls visit(proxy) for proxies in cells the box touches, some more than once; ahead(proxy) a few
    // proxies earlier, for prefetching what visit will read.
    template <class Visit, class Ahead = void (*)(uint32_t)>
    void VisitBox(int layer, const Aabb& box, Visit&& visit, Ahead&& ahead = [](uint32_t) {}) const;
    // Calls visit(proxy) for proxies in cells along a->b, cell line by cell line along the segment's
    // major axis; after each line calls passed(t), t being where the segment leaves the line (0..1), and
    // stops when it returns true. Some proxies come more than once. Lines where nothing lies may go
    // unasked, so passed must stay true once it is (for the same proxies visited) as t grows.
    template <class Visit, class Passed>
    void VisitSegment(int layer, Vec2 a, Vec2 b, Visit&& visit, Passed&& passed) const;

private:
    static constexpr int kLimit = 1 << 20;       // cell coordinates are clamped to +-kLimit
    static constexpr int64_t kLargeCells = 64;   // more cells than this: the per-layer list
    static constexpr int kMaxLines = 4096;       // a longer segment visits every cell of the layer
    // Cells are widened by this for segments, so that one along a cell edge sees both sides.
    static constexpr float kEdge = 1e-4f;
    static constexpr uint32_t kNoCell = ~0u;

    struct Rect {
        int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    };
    // Where a proxy is: its layer (-1 when nowhere), and either the cells it covers or the layer's list
    // of large proxies.
    struct Placement {
        int layer = -1;
        bool large = false;
        Rect rect;
        // The values the box's min.x and max.x may take and stay in their cells: [from, to). Kept for x
        // alone, where lanes move; the placement stays small for the casts that read it.
        float from[2] = {}, to[2] = {};
        void Cover(const Rect& r);
    };
    // The open-addressing table from a cell's key to its place in cells_.
    struct TableSlot {
        uint64_t key = 0;
        uint32_t cell = kNoCell;
    };
    struct Row {
        int y;
        std::vector<uint32_t> proxies;
    };
    // A proxy in a row, with the first line a walk along the row would find it on, counted along the
    // walk (so that it sorts in the order the walk meets proxies, either way).
    struct RowSighting {
        int64_t line;
        uint32_t proxy;
        bool operator<(const RowSighting& o) const {
            return line != o.line ? line < o.line : proxy < o.proxy;
        }
    };
    static int CellOf(float v) {
        float c = v * (1.0f / kCellSize);
        if (std::abs(c) < static_cast<float>(kLimit)) {
            int i = static_cast<int>(c);  // toward zero, then down for negatives
            return i - (c < static_cast<float>(i));
        }
        return c > 0 ? kLimit : -kLimit;
    }
    static Rect RectOf(const Aabb& box) { return {CellOf(box.min.x), CellOf(box.min.y), CellOf(box.max.x), CellOf(box.max.y)}; }
    // 22 bits for each coordinate (offset by kLimit), 5 for the layer.
    static uint64_t Key(int layer, int x, int y) {
        return (static_cast<uint64_t>(x + kLimit) << 27) | (static_cast<uint64_t>(y + kLimit) << 5) |
               static_cast<uint64_t>(layer);
    }
    static size_t Hash(uint64_t key) {
        key ^= key >> 31;
        key *= 0x9e3779b97f4a7c15ull;
        return static_cast<size_t>(key ^ (key >> 29));
    }
    // The proxies in a cell: null when the cell never held any (CellAt), made when missing (CellFor).
    const std::vector<uint32_t>* CellAt(int layer, int x, int y) const;
    std::vector<uint32_t>& CellFor(int layer, int x, int y);
    const std::vector<uint32_t>* RowOf(int layer, int y) const;
    std::vector<uint32_t>& RowFor(int layer, int y);
    // Rows y0..y1 of the layer, except those in (skip0..skip1), gain or lose the proxy.
    void AddToRows(uint32_t proxy, int layer, int y0, int y1, int skip0 = 1, int skip1 = 0);
    void DropFromRows(uint32_t proxy, int layer, int y0, int y1, int skip0 = 1, int skip1 = 0);
    static void Drop(std::vector<uint32_t>& list, uint32_t proxy);
    void Move(uint32_t proxy, int layer, const Aabb& box);
    // Every cell of the layer, keeping those inside r: for a region with more cells than the grid has.
    template <class Visit>
    void VisitAll(int layer, const Rect& r, Visit& visit) const;

    std::vector<Placement> placements_;                  // by proxy
    std::vector<TableSlot> cellTable_;                   // a power of two long, at most half full
    std::vector<std::vector<uint32_t>> cells_;           // each cell's proxies; cells are never dropped
    std::vector<uint64_t> cellKeys_;                     // each cell's key, beside cells_
    std::array<std::vector<uint32_t>, kLayers> largeProxies_;
    std::array<std::vector<Row>, kLayers> rowsByLayer_;  // each sorted by y
    mutable std::vector<RowSighting> rowSightings_;      // scratch for casts along a row
    std::array<uint32_t, kLayers> proxiesOnLayer_{};
    uint32_t layersInUse_ = 0;
};

inline const std::vector<uint32_t>* CellGrid::RowOf(int layer, int y) const {
    const auto& rows = rowsByLayer_[layer];
    auto it = std::lower_bound(rows.begin(), rows.end(), y, [](const Row& r, int v) { return r.y < v; });
    return it != rows.end() && it->y == y ? &it->proxies : nullptr;
}

template <class Visit>
void CellGrid::VisitAll(int layer, const Rect& r, Visit& visit) const {
    for (size_t i = 0; i < cells_.size(); ++i) {
        uint64_t key = cellKeys_[i];
        if (static_cast<int>(key & 31u) != layer) continue;
        int x = static_cast<int>((key >> 27) & ((1u << 22) - 1)) - kLimit;
        int y = static_cast<int>((key >> 5) & ((1u << 22) - 1)) - kLimit;
        if (x < r.x0 || x > r.x1 || y < r.y0 || y > r.y1) continue;
        for (uint32_t p : cells_[i]) visit(p);
    }
}

template <class Visit, class Ahead>
void CellGrid::VisitBox(int layer, const Aabb& box, Visit&& visit, Ahead&& ahead) const {
    if (!((layersInUse_ >> layer) & 1u)) return;
    for (uint32_t p : largeProxies_[layer]) visit(p);
    Rect r = RectOf(box);
    int64_t cells = (static_cast<int64_t>(r.x1) - r.x0 + 1) * (static_cast<int64_t>(r.y1) - r.y0 + 1);
    if (cells > static_cast<int64_t>(cells_.size())) {
        VisitAll(layer, r, visit);
        return;
    }
    constexpr size_t kAhead = 8;
    for (int y = r.y0; y <= r.y1; ++y)
        for (int x = r.x0; x <= r.x1; ++x)
            if (auto* cell = CellAt(layer, x, y))
                for (size_t i = 0, n = cell->size(); i < n; ++i) {
                    if (i + kAhead < n) ahead((*cell)[i + kAhead]);
                    visit((*cell)[i]);
                }
}

template <class Visit, class Passed>
void CellGrid::VisitSegment(int layer, Vec2 a, Vec2 b, Visit&& visit, Passed&& passed) const {
    if (!((layersInUse_ >> layer) & 1u)) return;
    for (uint32_t p : largeProxies_[layer]) visit(p);
    // The walk goes line by line across the major axis m (0 x, 1 y; the one the segment runs furthest
    // along), in direction dir, from line first to line last; n is the other axis.
    float A[2] = {a.x, a.y}, D[2] = {b.x - a.x, b.y - a.y};
    int m = std::abs(D[0]) >= std::abs(D[1]) ? 0 : 1, n = 1 - m;
    int dir = D[m] >= 0 ? 1 : -1;
    float B[2] = {b.x, b.y};
    int first = CellOf(A[m] - static_cast<float>(dir) * kEdge), last = CellOf(B[m] + static_cast<float>(dir) * kEdge);
    if (std::abs(static_cast<int64_t>(last) - first) > kMaxLines) {
        Aabb box{{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
        VisitAll(layer, RectOf(box), visit);
        return;
    }
    float inv = D[m] != 0 ? 1.0f / D[m] : 0.0f;
    // Where the segment leaves line c (0..1).
    auto exitOf = [&](int c) {
        float lo = static_cast<float>(c) * kCellSize, hi = lo + kCellSize;
        return D[m] != 0 ? std::clamp(((dir > 0 ? hi : lo) - A[m]) * inv, 0.0f, 1.0f) : 1.0f;
    };

    if (m == 0 && D[1] == 0) {
        // Along a row: when its rows hold fewer proxies than there are lines to walk, take those, in the
        // order the walk would meet them, asking passed where the walk would have before each new line.
        // A hair either side of a.y reaches two rows at most.
        const std::vector<uint32_t>* rows[2] = {RowOf(layer, CellOf(a.y - kEdge)), nullptr};
        if (CellOf(a.y + kEdge) != CellOf(a.y - kEdge)) rows[1] = RowOf(layer, CellOf(a.y + kEdge));
        size_t count = 0;
        for (auto* row : rows)
            if (row) count += row->size();
        // A line of the walk costs a few lookups; a proxy in a row, one comparison.
        int64_t lines = std::abs(static_cast<int64_t>(last) - first) + 1;
        if (static_cast<int64_t>(count) <= 8 * lines) {
            int lo = std::min(first, last), hi = std::max(first, last);
            rowSightings_.clear();
            for (auto* row : rows)
                if (row)
                    for (uint32_t p : *row) {
                        const Rect& at = placements_[p].rect;
                        if (at.x1 < lo || at.x0 > hi) continue;
                        int met = dir > 0 ? std::max(at.x0, first) : std::min(at.x1, first);
                        rowSightings_.push_back({static_cast<int64_t>(met) * dir, p});
                    }
            std::sort(rowSightings_.begin(), rowSightings_.end());
            for (size_t i = 0; i < rowSightings_.size(); ++i) {
                int line = static_cast<int>(rowSightings_[i].line * dir);
                bool newLine = i == 0 || rowSightings_[i].line != rowSightings_[i - 1].line;
                if (line != first && newLine && passed(exitOf(line - dir))) return;
                visit(rowSightings_[i].proxy);
            }
            return;
        }
    }

    // Line by line: the part of the segment within line c (widened by kEdge), then the cells across the
    // line that it covers.
    for (int c = first;; c += dir) {
        float lo = static_cast<float>(c) * kCellSize, hi = lo + kCellSize;
        float t0 = 0, t1 = 1;
        if (D[m] != 0) {
            float ta = (lo - kEdge - A[m]) * inv, tb = (hi + kEdge - A[m]) * inv;
            t0 = std::max(0.0f, std::min(ta, tb));
            t1 = std::min(1.0f, std::max(ta, tb));
        }
        float n0 = A[n] + t0 * D[n], n1 = A[n] + t1 * D[n];
        int r0 = CellOf(std::min(n0, n1) - kEdge), r1 = CellOf(std::max(n0, n1) + kEdge);
        int rdir = D[n] >= 0 ? 1 : -1;
        if (rdir < 0) std::swap(r0, r1);
        for (int r = r0;; r += rdir) {
            const std::vector<uint32_t>* cell = m == 0 ? CellAt(layer, c, r) : CellAt(layer, r, c);
            if (cell)
                for (uint32_t p : *cell) visit(p);
            if (r == r1) break;
        }
        if (c == last || passed(exitOf(c))) break;
    }
}

}  // namespace engine
