#include "engine/physics2d/Physics2D.h"

#include <algorithm>

#include "engine/Object.h"
#include "engine/physics2d/Collider2D.h"

namespace engine {

Physics2D::Physics2D() {
    for (auto& m : matrix_) m = 0xffffffffu;
}

void Physics2D::Add(Collider2D* c) {
    if (std::find(colliders_.begin(), colliders_.end(), c) == colliders_.end()) colliders_.push_back(c);
}

void Physics2D::Remove(Collider2D* c) {
    std::erase(colliders_, c);
    std::erase_if(pairs_, [c](auto& p) { return p.first == c || p.second == c; });
}

void Physics2D::SetLayerCollision(int a, int b, bool collide) {
    if (a < 0 || b < 0 || a >= 32 || b >= 32) return;
    if (collide) {
        matrix_[a] |= 1u << b;
        matrix_[b] |= 1u << a;
    } else {
        matrix_[a] &= ~(1u << b);
        matrix_[b] &= ~(1u << a);
    }
}

bool Physics2D::LayersCollide(int a, int b) const {
    if (a < 0 || b < 0 || a >= 32 || b >= 32) return false;
    return (matrix_[a] >> b) & 1u;
}

namespace {
bool Before(Collider2D* a, Collider2D* b) {
    uint64_t sa = a->gameObject().serial(), sb = b->gameObject().serial();
    return sa != sb ? sa < sb : a < b;
}
}  // namespace

void Physics2D::Step() {
    // Placeholder all-pairs search; to be replaced by a broad phase.
    std::vector<std::pair<Collider2D*, Collider2D*>> now;
    for (size_t i = 0; i < colliders_.size(); ++i)
        for (size_t j = i + 1; j < colliders_.size(); ++j) {
            Collider2D *a = colliders_[i], *b = colliders_[j];
            if (&a->gameObject() == &b->gameObject()) continue;
            if (!LayersCollide(a->gameObject().layer, b->gameObject().layer)) continue;
            if (!a->WorldBounds().Overlaps(b->WorldBounds()) || !a->OverlapsShape(*b)) continue;
            if (Before(b, a)) std::swap(a, b);
            now.emplace_back(a, b);
        }
    auto less = [](auto& x, auto& y) {
        if (x.first != y.first) return Before(x.first, y.first);
        return Before(x.second, y.second);
    };
    std::sort(now.begin(), now.end(), less);
    std::vector<std::pair<Collider2D*, Collider2D*>> entered, left;
    std::set_difference(now.begin(), now.end(), pairs_.begin(), pairs_.end(), std::back_inserter(entered), less);
    std::set_difference(pairs_.begin(), pairs_.end(), now.begin(), now.end(), std::back_inserter(left), less);
    pairs_ = std::move(now);
    auto deliver = [](Collider2D* self, Collider2D* other, bool enter) {
        if (!self->isActiveAndEnabled()) return;
        Object& o = self->gameObject();
        for (size_t k = 0; k < o.components().size(); ++k) {
            Component* c = o.components()[k].get();
            if (!c->isActiveAndEnabled()) continue;
            if (enter) c->OnTriggerEnter2D(*other);
            else c->OnTriggerExit2D(*other);
        }
    };
    for (auto& [a, b] : left) {
        deliver(a, b, false);
        deliver(b, a, false);
    }
    for (auto& [a, b] : entered) {
        deliver(a, b, true);
        deliver(b, a, true);
    }
}

std::optional<RaycastHit2D> Physics2D::Linecast(Vec2 a, Vec2 b, uint32_t mask) const {
    std::vector<RaycastHit2D> hits;
    LinecastAll(a, b, mask, hits);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

void Physics2D::LinecastAll(Vec2 a, Vec2 b, uint32_t mask, std::vector<RaycastHit2D>& out) const {
    out.clear();
    for (Collider2D* c : colliders_) {
        if (!((mask >> c->gameObject().layer) & 1u)) continue;
        float t = c->SegmentHit(a, b);
        if (t < 0) continue;
        out.push_back({c, a + (b - a) * t, t});
    }
    std::stable_sort(out.begin(), out.end(), [](auto& x, auto& y) { return x.fraction < y.fraction; });
}

std::vector<RaycastHit2D> Physics2D::LinecastAll(Vec2 a, Vec2 b, uint32_t mask) const {
    std::vector<RaycastHit2D> out;
    LinecastAll(a, b, mask, out);
    return out;
}

void Physics2D::OverlapPoint(Vec2 p, uint32_t mask, std::vector<Collider2D*>& out) const {
    out.clear();
    for (auto it = colliders_.rbegin(); it != colliders_.rend(); ++it)
        if (((mask >> (*it)->gameObject().layer) & 1u) && (*it)->ContainsPoint(p)) out.push_back(*it);
}

}  // namespace engine
