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

bool ValidLayer(int layer) { return layer >= 0 && layer < CellGrid::kLayers; }

// A collider takes part only with a finite shape (its transform is a number) and a layer the masks know.
bool InWorld(const Shape2D& s, int layer) { return s.IsFinite() && ValidLayer(layer); }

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
    collidesWith_.fill(0xffffffffu);
}

uint32_t Physics2D::NewProxy() {
    uint32_t p;
    if (!freeProxies_.empty()) {
        p = freeProxies_.back();
        freeProxies_.pop_back();
    } else {
        p = static_cast<uint32_t>(proxies_.size());
        proxies_.emplace_back();
        orderKeys_.emplace_back();
        for (int a = 0; a < kAxes; ++a) {
            lowerBound_[a].push_back(0);
            upperBound_[a].push_back(0);
            axisLists_[a].ReserveProxies(proxies_.size());
        }
        movedThisStep_.push_back(0);
        shapeKeys_.emplace_back();
        visitStamps_.push_back(0);
        partnerMarks_.emplace_back();
        pairs_.ReserveProxies(proxies_.size());
        grid_.ReserveProxies(proxies_.size());
    }
    proxies_[p] = Proxy{};
    movedThisStep_[p] = 0;
    return p;
}

void Physics2D::Add(Collider2D* c) {
    if (!c || c->proxy >= 0) return;
    if (c->physicsId == 0) c->physicsId = OrderKey(*c);
    uint32_t p = NewProxy();
    Proxy& x = proxies_[p];
    x.collider = c;
    x.object = &c->gameObject();
    orderKeys_[p] = {c->physicsId, nextRegistration_++};
    x.shape = c->WorldShape();
    x.layer = x.object->layer;
    x.trigger = c->isTrigger;
    x.state = State::Pending;
    // Findable by queries at once; pairs form at the next step.
    if (InWorld(x.shape, x.layer)) grid_.Place(p, x.layer, x.shape.Bounds());
    pendingProxies_.push_back(p);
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
    if (auto at = std::lower_bound(activeProxies_.begin(), activeProxies_.end(), p);
        at != activeProxies_.end() && *at == p)
        activeProxies_.erase(at);
    if (x.state == State::Pending) {
        // Never entered the lists: the slot can serve again at once.
        x.state = State::Free;
        freeProxies_.push_back(p);
    } else {
        x.state = State::Dead;
        deadProxies_.push_back(p);
    }
}

void Physics2D::Forget(Collider2D* c) {
    Remove(c);
    std::erase_if(pendingLeaves_, [c](const Event& e) { return e.a == c || e.b == c; });
}

void Physics2D::SetLayerCollision(int a, int b, bool collide) {
    if (!ValidLayer(a) || !ValidLayer(b)) return;
    if (LayersCollide(a, b) == collide) return;
    if (collide) {
        collidesWith_[a] |= 1u << b;
        collidesWith_[b] |= 1u << a;
    } else {
        collidesWith_[a] &= ~(1u << b);
        collidesWith_[b] &= ~(1u << a);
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
    if (!ValidLayer(a) || !ValidLayer(b)) return false;
    return (collidesWith_[a] >> b) & 1u;
}

void Physics2D::WriteBounds(uint32_t p, uint8_t axes) {
    const Shape2D& s = proxies_[p].shape;
    if (axes & 1u) {
        lowerBound_[0][p] = s.center.x - s.half.x;
        upperBound_[0][p] = s.center.x + s.half.x;
    }
    if (axes & 2u) {
        lowerBound_[1][p] = s.center.y - s.half.y;
        upperBound_[1][p] = s.center.y + s.half.y;
    }
}

bool Physics2D::Overlap(uint32_t p, uint32_t q, int axis) const {
    const float* lo = lowerBound_[axis].data();
    const float* hi = upperBound_[axis].data();
    return lo[p] <= hi[q] && lo[q] <= hi[p];
}

bool Physics2D::Eligible(const Proxy& p, const Proxy& q) const {
    return p.object != q.object && (p.trigger || q.trigger) && ((collidesWith_[p.layer] >> q.layer) & 1u);
}

void Physics2D::Step() {
    UpdateWorld();
    // Leaves of colliders that left the world since the last step join this step's events.
    events_.insert(events_.end(), pendingLeaves_.begin(), pendingLeaves_.end());
    pendingLeaves_.clear();
    Deliver(events_);
}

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
    return {AncestryOf(t), t.localPosition.xy(), t.localScale, c.offset, SizeOf(c), x.object->layer,
            c.isTrigger};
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
    movedThisStep_[p] = 1;
    Aabb box = s.Bounds();
    lowerBound_[0][p] = box.min.x;
    upperBound_[0][p] = box.max.x;
    axisLists_[0].Update(p, box.min.x, box.max.x);
    updatedInList_[0].push_back(p);
    grid_.Place(p, x.layer, box, 1);
    return true;
}

// Brings the copies, the sorted lists, the grid and the pairs up to the colliders, noting the events
// this causes. The order matters: bounds are all up to date before any pair is looked at, and pairs are
// decided once, at the end, however many changes reached them.
void Physics2D::UpdateWorld() {
    BeginUpdate();
    PollColliders();
    AdmitPending();
    SortAxes();
    FreeDeadProxies();
    RecomputeChangedHeights();
    RequeryPartners();
    EvaluateDirtyPairs();
    RetestUncertainPairs();
}

void Physics2D::BeginUpdate() {
    // The dead leave both lists; the parked and those that jumped join them during the poll.
    for (auto& leaving : leavingList_) leaving.assign(deadProxies_.begin(), deadProxies_.end());
    for (auto& entering : enteringList_) entering.clear();
    requeryProxies_.clear();
    std::fill(movedThisStep_.begin(), movedThisStep_.end(), 0);
    revisedParent_ = nullptr;
}

// Looks at every live collider for a change since the last step (most stand still and cost a key
// comparison), and at every parked one for a return into the world.
void Physics2D::PollColliders() {
    Proxy* const proxies = proxies_.data();
    for (uint32_t p : activeProxies_) {
        Proxy& x = proxies[p];
        if (x.state != State::Live) {
            if (x.state != State::Parked || !InWorld(x.collider->WorldShape(), x.object->layer)) continue;
            x.state = State::Pending;
            pendingProxies_.push_back(p);
            continue;
        }
        if (Holds(x, shapeKeys_[p])) continue;
        const ShapeKey& key = shapeKeys_[p] = KeyOf(x);
        bool relinked = x.object->layer != x.layer || x.collider->isTrigger != x.trigger || x.relink;
        // A root collider's shape comes from its key alone, without the virtual call.
        Shape2D s = x.object->transform.parent() ? x.collider->WorldShape()
                                                 : RootShapeOf(x.collider->kind(), key);
        if (relinked) Restate(p, s, true);
        else if (!(s == x.shape) && !Slide(p, s)) Restate(p, s, false);
    }
}

// Colliders enabled since the last step (or back from outside the world) enter the lists, and look for
// their partners through the grid.
void Physics2D::AdmitPending() {
    for (uint32_t p : pendingProxies_) {
        Proxy& x = proxies_[p];
        if (x.state != State::Pending) continue;
        if (auto at = std::lower_bound(activeProxies_.begin(), activeProxies_.end(), p);
            at == activeProxies_.end() || *at != p)
            activeProxies_.insert(at, p);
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
        movedThisStep_[p] = 1;
        x.relink = false;
        WriteBounds(p, kBothAxes);
        grid_.Place(p, x.layer, x.shape.Bounds());
        for (auto& entering : enteringList_) entering.push_back(p);
        requeryProxies_.push_back(p);
    }
    pendingProxies_.clear();
}

// Each axis's list drops its leaving ends, restores its order after the moved ones (a pair whose ends
// crossed may begin or end) and takes in its entering ends, which pair through the grid instead.
void Physics2D::SortAxes() {
    for (int a = 0; a < kAxes; ++a) {
        crossings_.clear();
        axisLists_[a].Refresh(leavingList_[a], updatedInList_[a], crossings_);
        updatedInList_[a].clear();
        // Most ends passing each other belong to colliders that do not meet.
        for (auto [p, q] : crossings_)
            if (Eligible(proxies_[p], proxies_[q])) OnCross(p, q);
        axisLists_[a].Insert(enteringList_[a], lowerBound_[a].data(), upperBound_[a].data());
    }
}

// Their ends are out of the lists now: the slots can serve again.
void Physics2D::FreeDeadProxies() {
    for (uint32_t p : deadProxies_) {
        proxies_[p].state = State::Free;
        freeProxies_.push_back(p);
    }
    deadProxies_.clear();
}

// A new height can make or break the alignment of every pair a collider has; looked at once all bounds
// are up to date.
void Physics2D::RecomputeChangedHeights() {
    for (uint32_t p : heightChanged_)
        for (const PairSet::Partner& e : pairs_.PartnersOf(p)) Recompute(e.pair);
    heightChanged_.clear();
}

void Physics2D::RequeryPartners() {
    for (uint32_t p : requeryProxies_) Requery(p);
}

// Every pair something happened to this step is decided once: touching or not, and the event if that
// changed.
void Physics2D::EvaluateDirtyPairs() {
    for (uint32_t r : dirtyPairs_) {
        TriggerPair& pr = pairs_[r];
        if (!pr.live || !(pr.flags & TriggerPair::kDirty)) continue;
        pr.flags &= static_cast<uint8_t>(~TriggerPair::kDirty);
        Evaluate(r);
        if (pr.uncertainSlot != kNone) uncertainPairs_[pr.uncertainSlot].fresh = true;
    }
    dirtyPairs_.clear();
}

// Pairs the lists cannot decide get the exact test when either collider moved; those just evaluated
// had it already.
void Physics2D::RetestUncertainPairs() {
    for (UncertainPair& u : uncertainPairs_) {
        if (u.fresh) u.fresh = false;
        else if ((movedThisStep_[u.a] || movedThisStep_[u.b]) &&
                 proxies_[u.a].shape.Overlaps(proxies_[u.b].shape) != u.touching)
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
        for (auto& d : leavingList_) d.push_back(p);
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
    auto moveAxis = [&](int a, float c, float h, float wasC, float wasH, float lo, float hi) {
        if (c == wasC && h == wasH) return;
        changed |= static_cast<uint8_t>(1u << a);
        lowerBound_[a][p] = lo;
        upperBound_[a][p] = hi;
        if (std::abs(c - wasC) > kJump || std::abs(h - wasH) > kJump) {
            jumped = true;
            leavingList_[a].push_back(p);
            enteringList_[a].push_back(p);
        } else {
            axisLists_[a].Update(p, lo, hi);
            updatedInList_[a].push_back(p);
        }
    };
    moveAxis(0, s.center.x, s.half.x, was.center.x, was.half.x, box.min.x, box.max.x);
    moveAxis(1, s.center.y, s.half.y, was.center.y, was.half.y, box.min.y, box.max.y);
    if (changed) movedThisStep_[p] = 1;
    grid_.Place(p, layer, box, changed);
    if (jumped || relinked) requeryProxies_.push_back(p);
    else if (s.center.y != was.center.y) heightChanged_.push_back(p);
}

// A collider that jumped, arrived or changed layer finds its partners through the grid; the pairs it
// had and no longer finds end.
void Physics2D::Requery(uint32_t p) {
    const Proxy& x = proxies_[p];
    if (x.state != State::Live) return;
    uint32_t stamp = NextStamp();
    visitStamps_[p] = stamp;
    for (const PairSet::Partner& e : pairs_.PartnersOf(p)) partnerMarks_[e.proxy] = {stamp, e.pair, false};
    Aabb box = x.shape.Bounds();
    uint32_t layers = collidesWith_[x.layer] & grid_.layersInUse();
    for (uint32_t rest = layers; rest; rest &= rest - 1) {
        int layer = std::countr_zero(rest);
        grid_.VisitBox(
            layer, box,
            [&](uint32_t q) {
                if (visitStamps_[q] == stamp) return;
                visitStamps_[q] = stamp;
                if (q == p || proxies_[q].state != State::Live || !Eligible(x, proxies_[q])) return;
                if (!Overlap(p, q, 0) || !Overlap(p, q, 1)) return;
                PartnerMark& m = partnerMarks_[q];
                if (m.stamp != stamp) m = {stamp, pairs_.Create(p, q), false};
                m.seen = true;
                Recompute(m.pair);
            },
            [this](uint32_t q) {
                Prefetch(&visitStamps_[q]);
                Prefetch(&proxies_[q]);
                Prefetch(&lowerBound_[0][q]);
            });
    }
    const auto& partners = pairs_.PartnersOf(p);
    for (size_t i = partners.size(); i-- > 0;) {
        // Pairs and partner lists lie all over memory: ask for them a few steps ahead.
        if (i >= 4) pairs_.Prefetch(partners[i - 4]);
        if (!partnerMarks_[partners[i].proxy].seen) EndPair(partners[i].pair, events_, p, i);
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

// Takes the pair out of uncertainPairs_, the last entry filling its place.
void Physics2D::DropUncertain(TriggerPair& pr) {
    UncertainPair last = uncertainPairs_.back();
    uncertainPairs_[pr.uncertainSlot] = last;
    pairs_[last.pair].uncertainSlot = pr.uncertainSlot;
    uncertainPairs_.pop_back();
    pr.uncertainSlot = kNone;
}

// Something that decides the pair changed (an end crossed, a collider arrived or changed height): takes
// its overlap and alignment again, and leaves whether it touches to EvaluateDirtyPairs, once per step.
void Physics2D::Recompute(uint32_t r) {
    TriggerPair& pr = pairs_[r];
    uint8_t o = static_cast<uint8_t>((Overlap(pr.a, pr.b, 0) ? 1 : 0) | (Overlap(pr.a, pr.b, 1) ? 2 : 0));
    pr.overlap = o;
    bool aligned = Aligned(proxies_[pr.a].shape, proxies_[pr.b].shape);
    if (aligned) pr.flags |= TriggerPair::kAligned;
    else pr.flags &= static_cast<uint8_t>(~TriggerPair::kAligned);
    bool unsure = o == kBothAxes && !aligned;
    if (unsure && pr.uncertainSlot == kNone) {
        pr.uncertainSlot = static_cast<uint32_t>(uncertainPairs_.size());
        uncertainPairs_.push_back({r, pr.a, pr.b, (pr.flags & TriggerPair::kTouching) != 0, false});
    } else if (!unsure && pr.uncertainSlot != kNone) {
        DropUncertain(pr);
    }
    if (!(pr.flags & TriggerPair::kDirty)) {
        pr.flags |= TriggerPair::kDirty;
        dirtyPairs_.push_back(r);
    }
}

// Whether the pair touches now; a change is an enter, or a leave for the sides that heard the enter.
void Physics2D::Evaluate(uint32_t r) {
    TriggerPair& pr = pairs_[r];
    bool touch = pr.overlap == kBothAxes &&
                 ((pr.flags & TriggerPair::kAligned) || proxies_[pr.a].shape.Overlaps(proxies_[pr.b].shape));
    bool was = pr.flags & TriggerPair::kTouching;
    if (touch == was) return;
    if (pr.uncertainSlot != kNone) uncertainPairs_[pr.uncertainSlot].touching = touch;
    if (touch) {
        pr.flags |= TriggerPair::kTouching;
        ++touchingPairs_;
        events_.push_back(MakeEvent(r, true, 0));
        return;
    }
    uint8_t heard = pr.flags & (TriggerPair::kHeardA | TriggerPair::kHeardB);
    pr.flags &= static_cast<uint8_t>(~(TriggerPair::kTouching | TriggerPair::kHeardA | TriggerPair::kHeardB));
    --touchingPairs_;
    if (heard) events_.push_back(MakeEvent(r, false, heard));
}

// The pair's bounds parted or one of its colliders left: the leave, if anyone heard the enter, goes to sink.
void Physics2D::EndPair(uint32_t r, std::vector<Event>& sink, uint32_t proxy, size_t at) {
    TriggerPair& pr = pairs_[r];
    if (pr.flags & TriggerPair::kTouching) {
        --touchingPairs_;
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
    const OrderKeys& ka = orderKeys_[pr.a];
    const OrderKeys& kb = orderKeys_[pr.b];
    bool swap = kb.events < ka.events;
    const OrderKeys& first = swap ? kb : ka;
    const OrderKeys& second = swap ? ka : kb;
    Collider2D* firstCollider = proxies_[swap ? pr.b : pr.a].collider;
    Collider2D* secondCollider = proxies_[swap ? pr.a : pr.b].collider;
    bool firstHeard = heard & (swap ? TriggerPair::kHeardB : TriggerPair::kHeardA);
    bool secondHeard = heard & (swap ? TriggerPair::kHeardA : TriggerPair::kHeardB);
    Event e{firstCollider, secondCollider, {first.events, second.events}, r, pr.generation,
            static_cast<uint8_t>((firstHeard ? 1 : 0) | (secondHeard ? 2 : 0)), enter, swap};
    return e;
}

// Leaves first, then enters, each by the first collider's key and then the second's. Sorted by index:
// the events themselves are large.
void Physics2D::SortEvents(std::vector<Event>& events) {
    eventOrder_.clear();
    for (uint32_t i = 0; i < events.size(); ++i)
        eventOrder_.push_back({events[i].order[0], events[i].order[1], i, events[i].enter});
    std::sort(eventOrder_.begin(), eventOrder_.end(), [](const EventOrder& x, const EventOrder& y) {
        if (x.enter != y.enter) return !x.enter;
        return x.first != y.first ? x.first < y.first : x.second < y.second;
    });
    sortedEvents_.clear();
    for (const EventOrder& o : eventOrder_) sortedEvents_.push_back(events[o.index]);
    events.swap(sortedEvents_);
}

void Physics2D::Deliver(std::vector<Event>& events) {
    if (events.empty()) return;
    SortEvents(events);
    // By index and by copy: handlers may end pairs, and a scene loaded at once from a handler scrubs
    // the events still to come (DeliverLeavesOfDestroyed).
    constexpr size_t kAhead = 4;
    for (nextToDeliver_ = 0; nextToDeliver_ < events.size();) {
        // The objects heard from lie all over the heap: ask for them, then their components, ahead.
        if (size_t i = nextToDeliver_ + 2 * kAhead; i < events.size() && events[i].a) {
            Prefetch(events[i].a);
            Prefetch(events[i].b);
        }
        if (size_t i = nextToDeliver_ + kAhead; i < events.size() && events[i].a) {
            Prefetch(&events[i].a->gameObject());
            Prefetch(&events[i].b->gameObject());
        }
        Event e = events[nextToDeliver_++];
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
    nextToDeliver_ = 0;
}

void Physics2D::DeliverLeave(const Event& e) {
    if ((e.heard & 1) && !e.a->gameObject().IsDestroyed()) Send(*e.a, *e.b, false);
    if ((e.heard & 2) && !e.b->gameObject().IsDestroyed()) Send(*e.b, *e.a, false);
}

void Physics2D::DeliverLeavesOfDestroyed() {
    auto gone = [](const Event& e) { return e.a->IsDestroyed() || e.b->IsDestroyed(); };
    std::vector<Event> batch;
    batch.swap(destroyedLeaves_);
    batch.clear();
    for (const Event& e : pendingLeaves_)
        if (gone(e)) batch.push_back(e);
    std::erase_if(pendingLeaves_, gone);
    for (size_t i = nextToDeliver_; i < events_.size(); ++i) {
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
    if (destroyedLeaves_.capacity() < batch.capacity()) destroyedLeaves_.swap(batch);
}

bool Physics2D::Findable(uint32_t p) const {
    const Proxy& x = proxies_[p];
    return (x.state == State::Live || x.state == State::Pending) && !x.object->IsDestroyed();
}

uint32_t Physics2D::NextStamp() const {
    if (++lastStamp_ == 0) {
        std::fill(visitStamps_.begin(), visitStamps_.end(), 0);
        lastStamp_ = 1;
    }
    return lastStamp_;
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
                if (visitStamps_[p] == stamp) return;
                visitStamps_[p] = stamp;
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
            if (visitStamps_[p] == stamp) return;
            visitStamps_[p] = stamp;
            if (Findable(p) && proxies_[p].shape.Contains(point)) out.push_back(proxies_[p].collider);
        });
    }
    std::sort(out.begin(), out.end(), [this](const Collider2D* x, const Collider2D* y) {
        return orderKeys_[static_cast<uint32_t>(x->proxy)].registration >
               orderKeys_[static_cast<uint32_t>(y->proxy)].registration;
    });
}

}  // namespace engine
