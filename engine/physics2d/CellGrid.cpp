/*
 * Keeps the grid's lists in step with each proxy's box. A small proxy is listed in every cell and
 * row it covers, a large one only in its layer's list. The placement records which lists hold a
 * proxy, so Move and Remove can undo what was added; ReserveProxies must have made room for it
 * first. Cells and rows are made on demand and stay when empty, and the order within a list is not
 * kept.
 */
#include "engine/physics2d/CellGrid.h"

#include <algorithm>
#include <limits>

namespace engine {

const std::vector<uint32_t>* CellGrid::CellAt(int layer, int x, int y) const {
    if (cellTable_.empty()) return nullptr;
    uint64_t key = Key(layer, x, y);
    size_t mask = cellTable_.size() - 1;
    // Probing ends at the first empty slot. One always exists because the table is at most half
    // full, and slots are never emptied, so no chain is cut short.
    for (size_t i = Hash(key) & mask;; i = (i + 1) & mask) {
        const TableSlot& s = cellTable_[i];
        if (s.cell == kNoCell) return nullptr;
        if (s.key == key) return &cells_[s.cell];
    }
}

// The reference holds only until the next call, since adding a cell may move the others.
std::vector<uint32_t>& CellGrid::CellFor(int layer, int x, int y) {
    // Tested before the lookup: once 256 cells exist, the next call doubles a table of 512, even
    // if its cell is already there.
    if ((cells_.size() + 1) * 2 > cellTable_.size()) {
        // Cells are never dropped, so growing only rehashes.
        std::vector<TableSlot> old(cellTable_.empty() ? 512 : cellTable_.size() * 2);
        old.swap(cellTable_);
        size_t mask = cellTable_.size() - 1;
        for (size_t b = 0; b < cells_.size(); ++b) {
            size_t i = Hash(cellKeys_[b]) & mask;
            while (cellTable_[i].cell != kNoCell) i = (i + 1) & mask;
            cellTable_[i] = {cellKeys_[b], static_cast<uint32_t>(b)};
        }
    }
    uint64_t key = Key(layer, x, y);
    size_t mask = cellTable_.size() - 1;
    size_t i = Hash(key) & mask;
    for (; cellTable_[i].cell != kNoCell; i = (i + 1) & mask)
        if (cellTable_[i].key == key) return cells_[cellTable_[i].cell];
    cellTable_[i] = {key, static_cast<uint32_t>(cells_.size())};
    cellKeys_.push_back(key);
    return cells_.emplace_back();
}

std::vector<uint32_t>& CellGrid::RowFor(int layer, int y) {
    auto& rows = rowsByLayer_[layer];
    // Inserting at the lower bound keeps the rows sorted by y, which the binary search here and in
    // RowOf relies on.
    auto it = std::lower_bound(rows.begin(), rows.end(), y, [](const Row& r, int v) { return r.y < v; });
    if (it == rows.end() || it->y != y) it = rows.insert(it, Row{y, {}});
    return it->proxies;
}

// The default skip range, 1 to 0, is empty, so no row is skipped.
void CellGrid::AddToRows(uint32_t proxy, int layer, int y0, int y1, int skip0, int skip1) {
    for (int y = y0; y <= y1; ++y)
        if (y < skip0 || y > skip1) RowFor(layer, y).push_back(proxy);
}

void CellGrid::DropFromRows(uint32_t proxy, int layer, int y0, int y1, int skip0, int skip1) {
    for (int y = y0; y <= y1; ++y)
        if (y < skip0 || y > skip1) Drop(RowFor(layer, y), proxy);
}

// Cell c holds the values v with CellOf(v) == c: [c, c + 1) times the cell size, unbounded at the limits.
void CellGrid::Placement::Cover(const Rect& r) {
    rect = r;
    constexpr float kInf = std::numeric_limits<float>::infinity();
    const int cells[2] = {r.x0, r.x1};
    for (int i = 0; i < 2; ++i) {
        int c = cells[i];
        // Cell 3 gives [1.5, 2). The outermost cells also take all clamped values, so their outer
        // bound is infinite.
        from[i] = c <= -kLimit ? -kInf : static_cast<float>(c) * kCellSize;
        to[i] = c >= kLimit ? kInf : static_cast<float>(c + 1) * kCellSize;
    }
}

void CellGrid::Move(uint32_t proxy, int layer, const Aabb& box) {
    Placement& at = placements_[proxy];
    Rect r = RectOf(box);
    // Counted in 64 bits, because a box spanning the clamped range would overflow an int.
    int64_t cells = (static_cast<int64_t>(r.x1) - r.x0 + 1) * (static_cast<int64_t>(r.y1) - r.y0 + 1);
    bool large = cells > kLargeCells;
    bool same = at.rect.x0 == r.x0 && at.rect.y0 == r.y0 && at.rect.x1 == r.x1 && at.rect.y1 == r.y1;
    // A proxy that stays large on its layer keeps its old rect, since the list it is in does not
    // depend on cells.
    if (at.layer == layer && at.large == large && (large || same)) return;
    if (at.layer == layer && !large && !at.large) {
        // A small step: only the cells it left and the ones it reached change.
        const Rect o = at.rect;
        // Going from columns 2..4 to 3..5 in the same rows drops column 2 and adds column 5,
        // leaving the shared cells untouched.
        auto inside = [](const Rect& q, int x, int y) { return x >= q.x0 && x <= q.x1 && y >= q.y0 && y <= q.y1; };
        for (int y = o.y0; y <= o.y1; ++y)
            for (int x = o.x0; x <= o.x1; ++x)
                if (!inside(r, x, y)) Drop(CellFor(layer, x, y), proxy);
        for (int y = r.y0; y <= r.y1; ++y)
            for (int x = r.x0; x <= r.x1; ++x)
                if (!inside(o, x, y)) CellFor(layer, x, y).push_back(proxy);
        // Row lists depend on y alone, so a step along x within the same rows leaves them as they
        // are.
        if (o.y0 != r.y0 || o.y1 != r.y1) {
            DropFromRows(proxy, layer, o.y0, o.y1, r.y0, r.y1);
            AddToRows(proxy, layer, r.y0, r.y1, o.y0, o.y1);
        }
        at.Cover(r);
        return;
    }
    // Must come before the new values are written: Remove finds the old lists through the
    // placement, then resets it.
    Remove(proxy);
    at.layer = layer;
    at.large = large;
    at.Cover(r);
    if (proxiesOnLayer_[layer]++ == 0) layersInUse_ |= 1u << layer;
    if (large) {
        largeProxies_[layer].push_back(proxy);
        return;
    }
    for (int y = r.y0; y <= r.y1; ++y)
        for (int x = r.x0; x <= r.x1; ++x) CellFor(layer, x, y).push_back(proxy);
    AddToRows(proxy, layer, r.y0, r.y1);
}

void CellGrid::Drop(std::vector<uint32_t>& list, uint32_t proxy) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == proxy) {
            // The last entry fills the gap, which avoids shifting the rest but changes the order.
            list[i] = list.back();
            list.pop_back();
            return;
        }
}

void CellGrid::Remove(uint32_t proxy) {
    if (proxy >= placements_.size()) return;
    Placement& at = placements_[proxy];
    if (at.layer < 0) return;
    if (at.large) {
        Drop(largeProxies_[at.layer], proxy);
    } else {
        for (int y = at.rect.y0; y <= at.rect.y1; ++y)
            for (int x = at.rect.x0; x <= at.rect.x1; ++x) Drop(CellFor(at.layer, x, y), proxy);
        DropFromRows(proxy, at.layer, at.rect.y0, at.rect.y1);
    }
    if (--proxiesOnLayer_[at.layer] == 0) layersInUse_ &= ~(1u << at.layer);
    // Back to layer -1, so removing the proxy again does nothing.
    at = Placement{};
}

}  // namespace engine
