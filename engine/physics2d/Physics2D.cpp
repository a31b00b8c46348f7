#include "engine/physics2d/Physics2D.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/Object.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Prefetch.h"

namespace engine {

namespace {
// A step longer than this (world units) takes the collider out of that axis's list and back in at its
// new place, instead of sorting it past everything in between.
constexpr float kJump = 1.0f;
constexpr uint32_t kNone = PairSet::kNone;
constexpr uint8_t kBothAxes = 3;

// Whether the shape fills its bounds, so that two such shapes touch exactly when their bounds overlap.
// The other kinds must be symmetric about the row through their centre, so that two shapes whose centres
// are at the same height have their nearest points on that row and touch exactly when their bounds
// overlap too.
bool FillsBounds(ShapeKind kind) {
    switch (kind) {
    case ShapeKind::Box: return true;
    case ShapeKind::Circle: return false;
    }
    return false;
}

// Two colliders whose overlap the sorted lists decide alone: two that fill their bounds, or two whose
// centres are at exactly the same height (a lane). Any other pair needs the exact test when it moves.
bool Aligned(const Shape2D& a, const Shape2D& b) {
    return (FillsBounds(a.kind) && FillsBounds(b.kind)) || a.center.y == b.center.y;
}

// The collider's own size fields, read through the one class of its kind, as a key keeps them.
Vec2 SizeOf(const Collider2D& c) {
    switch (c.kind()) {
    case ShapeKind::Box: return static_cast<const BoxCollider2D&>(c).size;
    case ShapeKind::Circle: {
        float r = static_cast<const CircleCollider2D&>(c).radius;
        return {r, r};
    }
    }
    return {};
}

// The shape of a root collider (no parent: its transform's local values are the world's), from the key
// just taken of it: the same values WorldShape would read.
Shape2D RootShapeOf(ShapeKind kind, const ShapeKey& key) {
    switch (kind) {
    case ShapeKind::Box: return Shape2D::Box(key.position, key.scale, key.offset, key.size);
    case ShapeKind::Circle: return Shape2D::Circle(key.position, key.scale, key.offset, key.size.x);
    }
    return {};
}

bool Earlier(const Collider2D* a, const Collider2D* b) { return a->physicsId < b->physicsId; }

// The object's serial above the component's index (20 bits: a million components on one object).
uint64_t OrderKey(const Collider2D& c) {
    const auto& list = c.gameObject().components();
    uint64_t index = 0;
    while (index < list.size() && list[index].get() != &c) ++index;
    return (c.gameObject().serial() << 20) | std::min<uint64_t>(index, (1u << 20) - 1);
}

void Send(Collider2D& self, Collider2D& other, bool enter) {
    Object& o = self.gameObject();
    // Index loop: a handler may add components.
    for (size_t k = 0; k < o.components().size(); ++k) {
        if (o.IsDestroyed()) return;
        Component* c = o.components()[k].get();
        if (!c->isActiveAndEnabled()) continue;
        if (enter) c->OnTriggerEnter2D(other);
        else c->OnTriggerExit2D(other);
    }
}
}  // namespace

Physics2D::Physics2D() {
    for (auto& m : matrix_) m = 0xffffffffu;
}

uint32_t Physics2D::NewProxy() {
    uint32_t p;
    if (!freeProxies_.empty()) {
        p = freeProxies_.back();
        freeProxies_.pop_back();
    } else {
        p = static_cast<uint32_t>(proxies_.size());
        proxies_.emplace_back();
        keys_.emplace_back();
        for (int a = 0; a < kAxes; ++a) {
            lo_[a].push_back(0);
            hi_[a].push_back(0);
            lists_[a].ReserveProxies(proxies_.size());
        }
        moved_.push_back(0);
        shapeKeys_.emplace_back();
        stamp_.push_back(0);
        partner_.emplace_back();
        pairs_.ReserveProxies(proxies_.size());
        grid_.ReserveProxies(proxies_.size());
    }
    proxies_[p] = Proxy{};
    moved_[p] = 0;
    return p;
}

void Physics2D::Add(Collider2D* c) {
    if (!c || c->proxy >= 0) return;
    if (c->physicsId == 0) c->physicsId = OrderKey(*c);
    uint32_t p = NewProxy();
    Proxy& x = proxies_[p];
    x.collider = c;
    x.object = &c->gameObject();
    keys_[p] = {c->physicsId, nextOrder_++};
    x.shape = c->WorldShape();
    x.layer = x.object->layer;
    x.trigger = c->isTrigger;
    x.state = State::Pending;
    // Findable by queries at once; pairs form at the next step.
    if (x.shape.IsFinite() && x.layer >= 0 && x.layer < 32) grid_.Place(p, x.layer, x.shape.Bounds());
    pending_.push_back(p);
    c->proxy = static_cast<int>(p);
    ++colliderCount_;
}

void Physics2D::Remove(Collider2D* c) {
    if (!c || c->proxy < 0) return;
    uint32_t p = static_cast<uint32_t>(c->proxy);
    c->proxy = -1;
    --colliderCount_;
    EndAllPairs(p, pendingLeaves_);
    grid_.Remove(p);
    Proxy& x = proxies_[p];
    x.collider = nullptr;
    x.object = nullptr;
    if (auto at = std::lower_bound(active_.begin(), active_.end(), p); at != active_.end() && *at == p) active_.erase(at);
    if (x.state == State::Pending) {
        // Never entered the lists: the slot can serve again at once.
        x.state = State::Free;
        freeProxies_.push_back(p);
    } else {
        x.state = State::Dead;
        dead_.push_back(p);
    }
}

void Physics2D::Forget(Collider2D* c) {
    Remove(c);
    std::erase_if(pendingLeaves_, [c](const Event& e) { return e.a == c || e.b == c; });
}

void Physics2D::SetLayerCollision(int a, int b, bool collide) {
    if (a < 0 || b < 0 || a >= 32 || b >= 32) return;
    if (LayersCollide(a, b) == collide) return;
    if (collide) {
        matrix_[a] |= 1u << b;
        matrix_[b] |= 1u << a;
    } else {
        matrix_[a] &= ~(1u << b);
        matrix_[b] &= ~(1u << a);
    }
    // The colliders of both layers look for their partners again at the next step; a key that matches
    // nothing makes the poll look at them.
    for (uint32_t p = 0; p < proxies_.size(); ++p)
        if (proxies_[p].state == State::Live && (proxies_[p].layer == a || proxies_[p].layer == b)) {
            proxies_[p].relink = true;
            shapeKeys_[p] = {};
        }
}

bool Physics2D::LayersCollide(int a, int b) const {
    if (a < 0 || b < 0 || a >= 32 || b >= 32) return false;
    return (matrix_[a] >> b) & 1u;
}

void Physics2D::WriteBounds(uint32_t p, uint8_t axes) {
    const Shape2D& s = proxies_[p].shape;
    if (axes & 1u) {
        lo_[0][p] = s.center.x - s.half.x;
        hi_[0][p] = s.center.x + s.half.x;
    }
    if (axes & 2u) {
        lo_[1][p] = s.center.y - s.half.y;
        hi_[1][p] = s.center.y + s.half.y;
    }
}

bool Physics2D::Overlap(uint32_t p, uint32_t q, int axis) const {
    const float* lo = lo_[axis].data();
    const float* hi = hi_[axis].data();
    return lo[p] <= hi[q] && lo[q] <= hi[p];
}

bool Physics2D::Eligible(const Proxy& p, const Proxy& q) const {
    return p.object != q.object && (p.trigger || q.trigger) && ((matrix_[p.layer] >> q.layer) & 1u);
}

void Physics2D::Step() {
    UpdateWorld();
    // Leaves of colliders that left the world since the last step join this step's events.
    events_.insert(events_.end(), pendingLeaves_.begin(), pendingLeaves_.end());
    pendingLeaves_.clear();
    Deliver(events_);
}

namespace {
bool InWorld(const Shape2D& s, int layer) { return s.IsFinite() && layer >= 0 && layer < 32; }
}  // namespace

// The revision of the transforms above t (see Transform::AncestryRevision). Nothing moves during the poll,
// so the children of one parent, which come one after another, share one look at the hierarchy above.
inline uint64_t Physics2D::AncestryOf(const Transform& t) {
    const Transform* parent = t.parent();
    if (!parent) return t.AncestryRevision();
    if (parent != revisedParent_) {
        revisedParent_ = parent;
        parentRevision_ = parent->PlaneRevision();
    }
    return t.AncestryRevision(parentRevision_);
}

// What the collider's shape (its own rotation turns neither shape) and pairing are made of now: equal
// keys mean an equal shape, layer and trigger flag, so that the poll looks no further at colliders that
// stand still.
inline ShapeKey Physics2D::KeyOf(const Proxy& x) {
    const Collider2D& c = *x.collider;
    const Transform& t = x.object->transform;
    return {AncestryOf(t), t.localPosition.xy(), t.localScale, c.offset, SizeOf(c), x.object->layer, c.isTrigger};
}

// Whether `key` still describes the collider: KeyOf's fields, compared where they lie, the likeliest to
// have changed first (building a key costs more than the comparisons, and most colliders stand still).
inline bool Physics2D::Holds(const Proxy& x, const ShapeKey& key) {
    static_assert(sizeof(ShapeKey) == 48, "every field of the key is compared here");
    const Collider2D& c = *x.collider;
    const Object& o = *x.object;
    const Transform& t = o.transform;
    auto same = [](Vec2 a, Vec2 b) { return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b); };
    if (!same(t.localPosition.xy(), key.position) || !same(t.localScale, key.scale) || !same(c.offset, key.offset))
        return false;
    if (o.layer != key.layer || static_cast<uint32_t>(c.isTrigger) != key.trigger) return false;
    if (!same(SizeOf(c), key.size)) return false;
    return AncestryOf(t) == key.ancestry;
}

// Most of the time a collider slides along its lane: a small step on x alone, which only moves its ends
// on x and perhaps its cells. Says whether that is what happened (and is done).
inline bool Physics2D::Slide(uint32_t p, const Shape2D& s) {
    Proxy& x = proxies_[p];
    if (!s.IsFinite() || s.center.y != x.shape.center.y || s.half.y != x.shape.half.y ||
        !(std::abs(s.center.x - x.shape.center.x) <= kJump && std::abs(s.half.x - x.shape.half.x) <= kJump))
        return false;
    x.shape = s;
    moved_[p] = 1;
    Aabb box = s.Bounds();
    lo_[0][p] = box.min.x;
    hi_[0][p] = box.max.x;
    lists_[0].Update(p, box.min.x, box.max.x);
    updated_[0].push_back(p);
    grid_.Place(p, x.layer, box, 1);
    return true;
}

void Physics2D::UpdateWorld() {
    // Ends to take out of each axis's list: the dead, the parked and those that jumped.
    for (auto& d : droppedOn_) d.assign(dead_.begin(), dead_.end());
    for (auto& r : reinsert_) r.clear();
    requery_.clear();

    std::fill(moved_.begin(), moved_.end(), 0);
    revisedParent_ = nullptr;
    Proxy* const proxies = proxies_.data();
    for (uint32_t p : active_) {
        Proxy& x = proxies[p];
        if (x.state != State::Live) {
            if (x.state != State::Parked || !InWorld(x.collider->WorldShape(), x.object->layer)) continue;
            x.state = State::Pending;
            pending_.push_back(p);
            continue;
        }
        // Most colliders stand still.
        if (Holds(x, shapeKeys_[p])) continue;
        const ShapeKey& key = shapeKeys_[p] = KeyOf(x);
        bool relinked = x.object->layer != x.layer || x.collider->isTrigger != x.trigger || x.relink;
        // A root collider's shape comes from its key alone, without the virtual call.
        Shape2D s = x.object->transform.parent() ? x.collider->WorldShape() : RootShapeOf(x.collider->kind(), key);
        if (relinked) Restate(p, s, true);
        else if (!(s == x.shape) && !Slide(p, s)) Restate(p, s, false);
    }

    // Colliders enabled since the last step (or back from outside the world) enter the lists.
    for (uint32_t p : pending_) {
        Proxy& x = proxies_[p];
        if (x.state != State::Pending) continue;
        if (auto at = std::lower_bound(active_.begin(), active_.end(), p); at == active_.end() || *at != p)
            active_.insert(at, p);
        shapeKeys_[p] = {};  // matches no transform: every revision is above 0
        x.shape = x.collider->WorldShape();
        x.layer = x.object->layer;
        x.trigger = x.collider->isTrigger;
        if (!InWorld(x.shape, x.layer)) {
            grid_.Remove(p);
            x.state = State::Parked;
            continue;
        }
        x.state = State::Live;
        moved_[p] = 1;
        x.relink = false;
        WriteBounds(p, kBothAxes);
        grid_.Place(p, x.layer, x.shape.Bounds());
        for (auto& r : reinsert_) r.push_back(p);
        requery_.push_back(p);
    }
    pending_.clear();

    for (int a = 0; a < kAxes; ++a) {
        crossings_.clear();
        lists_[a].Refresh(droppedOn_[a], updated_[a], crossings_);
        updated_[a].clear();
        // Most ends passing each other belong to colliders that do not meet.
        for (auto [p, q] : crossings_)
            if (Eligible(proxies_[p], proxies_[q])) OnCross(p, q);
        lists_[a].Insert(reinsert_[a], lo_[a].data(), hi_[a].data());
    }
    for (uint32_t p : dead_) {
        proxies_[p].state = State::Free;
        freeProxies_.push_back(p);
    }
    dead_.clear();

    // A new height can make or break the alignment of every pair a collider has; looked at once all
    // bounds are up to date.
    for (uint32_t p : rose_)
        for (const PairSet::Partner& e : pairs_.PartnersOf(p)) Recompute(e.pair);
    rose_.clear();
    for (uint32_t p : requery_) Requery(p);

    for (uint32_t r : dirty_) {
        TriggerPair& pr = pairs_[r];
        if (!pr.live || !(pr.flags & TriggerPair::kDirty)) continue;
        pr.flags &= static_cast<uint8_t>(~TriggerPair::kDirty);
        Evaluate(r);
        if (pr.uncertainSlot != kNone) uncertain_[pr.uncertainSlot].fresh = true;
    }
    dirty_.clear();
    // The pairs just evaluated had the exact test already.
    for (Unsure& u : uncertain_) {
        if (u.fresh) u.fresh = false;
        else if ((moved_[u.a] || moved_[u.b]) && proxies_[u.a].shape.Overlaps(proxies_[u.b].shape) != u.touching)
            Evaluate(u.pair);
    }
}

// A live collider whose shape, layer or trigger flag changed (or whose layer pairs changed): brings its
// copy, bounds and cells up to date and notes what else this step must do for it.
void Physics2D::Restate(uint32_t p, const Shape2D& s, bool relinked) {
    Proxy& x = proxies_[p];
    int layer = x.object->layer;
    if (!InWorld(s, layer)) {
        // A broken transform (not a number) or a layer outside 0..31: out of the world until mended.
        EndAllPairs(p, events_);
        grid_.Remove(p);
        for (auto& d : droppedOn_) d.push_back(p);
        x.state = State::Parked;
        return;
    }
    const Shape2D was = x.shape;
    x.shape = s;
    x.layer = layer;
    x.trigger = x.collider->isTrigger;
    x.relink = false;
    Aabb box = s.Bounds();
    // Each axis whose bounds changed (both shapes are finite: where the values differ) moves the ends in
    // its list, or takes them out to put them back in place when they jumped.
    uint8_t changed = 0;
    bool jumped = false;
    auto axis = [&](int a, float c, float h, float wasC, float wasH, float lo, float hi) {
        if (c == wasC && h == wasH) return;
        changed |= static_cast<uint8_t>(1u << a);
        lo_[a][p] = lo;
        hi_[a][p] = hi;
        if (std::abs(c - wasC) > kJump || std::abs(h - wasH) > kJump) {
            jumped = true;
            droppedOn_[a].push_back(p);
            reinsert_[a].push_back(p);
        } else {
            lists_[a].Update(p, lo, hi);
            updated_[a].push_back(p);
        }
    };
    axis(0, s.center.x, s.half.x, was.center.x, was.half.x, box.min.x, box.max.x);
    axis(1, s.center.y, s.half.y, was.center.y, was.half.y, box.min.y, box.max.y);
    if (changed) moved_[p] = 1;
    grid_.Place(p, layer, box, changed);
    if (jumped || relinked) requery_.push_back(p);
    else if (s.center.y != was.center.y) rose_.push_back(p);
}

// A collider that jumped, arrived or changed layer finds its partners through the grid; the pairs it
// had and no longer finds end.
void Physics2D::Requery(uint32_t p) {
    const Proxy& x = proxies_[p];
    if (x.state != State::Live) return;
    uint32_t stamp = NextStamp();
    stamp_[p] = stamp;
    for (const PairSet::Partner& e : pairs_.PartnersOf(p)) partner_[e.proxy] = {stamp, e.pair, false};
    Aabb box = x.shape.Bounds();
    uint32_t layers = matrix_[x.layer] & grid_.layersInUse();
    for (uint32_t rest = layers; rest; rest &= rest - 1) {
        int layer = std::countr_zero(rest);
        grid_.VisitBox(
            layer, box,
            [&](uint32_t q) {
            if (stamp_[q] == stamp) return;
            stamp_[q] = stamp;
            if (q == p || proxies_[q].state != State::Live || !Eligible(x, proxies_[q])) return;
            if (!Overlap(p, q, 0) || !Overlap(p, q, 1)) return;
            Mark& m = partner_[q];
            if (m.stamp != stamp) m = {stamp, pairs_.Create(p, q), false};
            m.seen = true;
            Recompute(m.pair);
            },
            [this](uint32_t q) {
                Prefetch(&stamp_[q]);
                Prefetch(&proxies_[q]);
                Prefetch(&lo_[0][q]);
            });
    }
    const auto& partners = pairs_.PartnersOf(p);
    for (size_t i = partners.size(); i-- > 0;) {
        // Pairs and partner lists lie all over memory: ask for them a few steps ahead.
        if (i >= 4) pairs_.Prefetch(partners[i - 4]);
        if (!partner_[partners[i].proxy].seen) EndPair(partners[i].pair, events_, p, i);
    }
}

void Physics2D::OnCross(uint32_t p, uint32_t q) {
    bool outer = Overlap(p, q, 0) && Overlap(p, q, 1);
    uint32_t r = pairs_.Find(p, q);
    if (outer) {
        if (r == kNone) r = pairs_.Create(p, q);
        Recompute(r);
    } else if (r != kNone) {
        EndPair(r, events_);
    }
}

void Physics2D::DropUncertain(TriggerPair& pr) {
    Unsure last = uncertain_.back();
    uncertain_[pr.uncertainSlot] = last;
    pairs_[last.pair].uncertainSlot = pr.uncertainSlot;
    uncertain_.pop_back();
    pr.uncertainSlot = kNone;
}

void Physics2D::Recompute(uint32_t r) {
    TriggerPair& pr = pairs_[r];
    uint8_t o = static_cast<uint8_t>((Overlap(pr.a, pr.b, 0) ? 1 : 0) | (Overlap(pr.a, pr.b, 1) ? 2 : 0));
    pr.overlap = o;
    bool aligned = Aligned(proxies_[pr.a].shape, proxies_[pr.b].shape);
    if (aligned) pr.flags |= TriggerPair::kAligned;
    else pr.flags &= static_cast<uint8_t>(~TriggerPair::kAligned);
    bool unsure = o == kBothAxes && !aligned;
    if (unsure && pr.uncertainSlot == kNone) {
        pr.uncertainSlot = static_cast<uint32_t>(uncertain_.size());
        uncertain_.push_back({r, pr.a, pr.b, (pr.flags & TriggerPair::kTouching) != 0, false});
    } else if (!unsure && pr.uncertainSlot != kNone) {
        DropUncertain(pr);
    }
    if (!(pr.flags & TriggerPair::kDirty)) {
        pr.flags |= TriggerPair::kDirty;
        dirty_.push_back(r);
    }
}

void Physics2D::Evaluate(uint32_t r) {
    TriggerPair& pr = pairs_[r];
    bool touch = pr.overlap == kBothAxes &&
                 ((pr.flags & TriggerPair::kAligned) || proxies_[pr.a].shape.Overlaps(proxies_[pr.b].shape));
    bool was = pr.flags & TriggerPair::kTouching;
    if (touch == was) return;
    if (pr.uncertainSlot != kNone) uncertain_[pr.uncertainSlot].touching = touch;
    if (touch) {
        pr.flags |= TriggerPair::kTouching;
        ++touching_;
        events_.push_back(MakeEvent(r, true, 0));
        return;
    }
    uint8_t heard = pr.flags & (TriggerPair::kHeardA | TriggerPair::kHeardB);
    pr.flags &= static_cast<uint8_t>(~(TriggerPair::kTouching | TriggerPair::kHeardA | TriggerPair::kHeardB));
    --touching_;
    if (heard) events_.push_back(MakeEvent(r, false, heard));
}

void Physics2D::EndPair(uint32_t r, std::vector<Event>& sink, uint32_t proxy, size_t at) {
    TriggerPair& pr = pairs_[r];
    if (pr.flags & TriggerPair::kTouching) {
        --touching_;
        uint8_t heard = pr.flags & (TriggerPair::kHeardA | TriggerPair::kHeardB);
        if (heard) sink.push_back(MakeEvent(r, false, heard));
    }
    if (pr.uncertainSlot != kNone) DropUncertain(pr);
    pairs_.Destroy(r, proxy, at);
}

void Physics2D::EndAllPairs(uint32_t p, std::vector<Event>& sink) {
    while (!pairs_.PartnersOf(p).empty()) {
        const auto& partners = pairs_.PartnersOf(p);
        EndPair(partners.back().pair, sink, p, partners.size() - 1);
    }
}

Physics2D::Event Physics2D::MakeEvent(uint32_t r, bool enter, uint8_t heard) const {
    const TriggerPair& pr = pairs_[r];
    const Key& ka = keys_[pr.a];
    const Key& kb = keys_[pr.b];
    bool swap = kb.order < ka.order;
    const Key& first = swap ? kb : ka;
    const Key& second = swap ? ka : kb;
    Collider2D* firstCollider = proxies_[swap ? pr.b : pr.a].collider;
    Collider2D* secondCollider = proxies_[swap ? pr.a : pr.b].collider;
    bool firstHeard = heard & (swap ? TriggerPair::kHeardB : TriggerPair::kHeardA);
    bool secondHeard = heard & (swap ? TriggerPair::kHeardA : TriggerPair::kHeardB);
    Event e{firstCollider, secondCollider, {first.order, second.order}, r, pr.generation,
            static_cast<uint8_t>((firstHeard ? 1 : 0) | (secondHeard ? 2 : 0)), enter, swap};
    return e;
}

// Leaves first, then enters, each by the first collider's key and then the second's. Sorted by index:
// the events themselves are large.
void Physics2D::SortEvents(std::vector<Event>& events) {
    order_.clear();
    for (uint32_t i = 0; i < events.size(); ++i) order_.push_back({events[i].key[0], events[i].key[1], i, events[i].enter});
    std::sort(order_.begin(), order_.end(), [](const SortItem& x, const SortItem& y) {
        if (x.enter != y.enter) return !x.enter;
        return x.first != y.first ? x.first < y.first : x.second < y.second;
    });
    sorted_.clear();
    for (const SortItem& o : order_) sorted_.push_back(events[o.index]);
    events.swap(sorted_);
}

void Physics2D::Deliver(std::vector<Event>& events) {
    if (events.empty()) return;
    SortEvents(events);
    // By index and by copy: handlers may end pairs, and a scene loaded at once from a handler scrubs
    // the events still to come (DeliverLeavesOfDestroyed).
    constexpr size_t kAhead = 4;
    for (delivering_ = 0; delivering_ < events.size();) {
        // The objects heard from lie all over the heap: ask for them, then their components, ahead.
        if (size_t i = delivering_ + 2 * kAhead; i < events.size() && events[i].a) {
            Prefetch(events[i].a);
            Prefetch(events[i].b);
        }
        if (size_t i = delivering_ + kAhead; i < events.size() && events[i].a) {
            Prefetch(&events[i].a->gameObject());
            Prefetch(&events[i].b->gameObject());
        }
        Event e = events[delivering_++];
        if (!e.a) continue;
        if (!e.enter) {
            DeliverLeave(e);
            continue;
        }
        auto current = [&] {
            return pairs_.Alive(e.pair, e.generation) && (pairs_[e.pair].flags & TriggerPair::kTouching) &&
                   !e.a->gameObject().IsDestroyed() && !e.b->gameObject().IsDestroyed();
        };
        if (!current()) continue;
        pairs_[e.pair].flags |= e.aIsSecond ? TriggerPair::kHeardB : TriggerPair::kHeardA;
        Send(*e.a, *e.b, true);
        if (!current()) continue;
        pairs_[e.pair].flags |= e.aIsSecond ? TriggerPair::kHeardA : TriggerPair::kHeardB;
        Send(*e.b, *e.a, true);
    }
    events.clear();
    delivering_ = 0;
}

void Physics2D::DeliverLeave(const Event& e) {
    if ((e.sides & 1) && !e.a->gameObject().IsDestroyed()) Send(*e.a, *e.b, false);
    if ((e.sides & 2) && !e.b->gameObject().IsDestroyed()) Send(*e.b, *e.a, false);
}

void Physics2D::DeliverLeavesOfDestroyed() {
    auto gone = [](const Event& e) { return e.a->IsDestroyed() || e.b->IsDestroyed(); };
    std::vector<Event> batch;
    batch.swap(flush_);
    batch.clear();
    for (const Event& e : pendingLeaves_)
        if (gone(e)) batch.push_back(e);
    std::erase_if(pendingLeaves_, gone);
    for (size_t i = delivering_; i < events_.size(); ++i) {
        Event& e = events_[i];
        if (!e.a || !gone(e)) continue;
        if (!e.enter) batch.push_back(e);
        e.a = nullptr;
    }
    if (!batch.empty()) {
        SortEvents(batch);
        for (const Event& e : batch) DeliverLeave(e);
        batch.clear();
    }
    if (flush_.capacity() < batch.capacity()) flush_.swap(batch);
}

bool Physics2D::Findable(uint32_t p) const {
    const Proxy& x = proxies_[p];
    return (x.state == State::Live || x.state == State::Pending) && !x.object->IsDestroyed();
}

uint32_t Physics2D::NextStamp() const {
    if (++stampNow_ == 0) {
        std::fill(stamp_.begin(), stamp_.end(), 0);
        stampNow_ = 1;
    }
    return stampNow_;
}

// Calls hit(proxy, fraction) once for every findable collider on the mask that a->b meets, and asks
// passed(t) after each line of cells whether to stop.
template <class Hit, class Passed>
void Physics2D::CastSegment(Vec2 a, Vec2 b, uint32_t mask, Hit&& hit, Passed&& passed) const {
    uint32_t stamp = NextStamp();
    uint32_t layers = mask & grid_.layersInUse();
    for (uint32_t rest = layers; rest; rest &= rest - 1) {
        int layer = std::countr_zero(rest);
        grid_.VisitSegment(
            layer, a, b,
            [&](uint32_t p) {
                if (stamp_[p] == stamp) return;
                stamp_[p] = stamp;
                float t = proxies_[p].shape.SegmentHit(a, b);
                if (t >= 0 && Findable(p)) hit(p, t);
            },
            passed);
    }
}

std::optional<RaycastHit2D> Physics2D::Linecast(Vec2 a, Vec2 b, uint32_t mask) const {
    uint32_t best = kNone;
    float bestT = 0;
    CastSegment(
        a, b, mask,
        [&](uint32_t p, float t) {
            if (best == kNone || t < bestT || (t == bestT && Earlier(proxies_[p].collider, proxies_[best].collider))) {
                best = p;
                bestT = t;
            }
        },
        // Whatever lies in cells further on is hit further on (with a hair for rounding).
        [&](float exit) { return best != kNone && bestT + 1e-5f < exit; });
    if (best == kNone) return std::nullopt;
    return RaycastHit2D{proxies_[best].collider, a + (b - a) * bestT, bestT};
}

void Physics2D::LinecastAll(Vec2 a, Vec2 b, uint32_t mask, std::vector<RaycastHit2D>& out) const {
    out.clear();
    CastSegment(
        a, b, mask, [&](uint32_t p, float t) { out.push_back({proxies_[p].collider, a + (b - a) * t, t}); },
        [](float) { return false; });
    std::sort(out.begin(), out.end(), [](const RaycastHit2D& x, const RaycastHit2D& y) {
        return x.fraction != y.fraction ? x.fraction < y.fraction : Earlier(x.collider, y.collider);
    });
}

std::vector<RaycastHit2D> Physics2D::LinecastAll(Vec2 a, Vec2 b, uint32_t mask) const {
    std::vector<RaycastHit2D> out;
    LinecastAll(a, b, mask, out);
    return out;
}

void Physics2D::OverlapPoint(Vec2 point, uint32_t mask, std::vector<Collider2D*>& out) const {
    out.clear();
    uint32_t stamp = NextStamp();
    uint32_t layers = mask & grid_.layersInUse();
    for (uint32_t rest = layers; rest; rest &= rest - 1) {
        int layer = std::countr_zero(rest);
        grid_.VisitBox(layer, Aabb{point, point}, [&](uint32_t p) {
            if (stamp_[p] == stamp) return;
            stamp_[p] = stamp;
            if (Findable(p) && proxies_[p].shape.Contains(point)) out.push_back(proxies_[p].collider);
        });
    }
    std::sort(out.begin(), out.end(), [this](const Collider2D* x, const Collider2D* y) {
        return keys_[static_cast<uint32_t>(x->proxy)].registered > keys_[static_cast<uint32_t>(y->proxy)].registered;
    });
}

}  // namespace engine
