#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "engine/physics2d/CellGrid.h"
#include "engine/physics2d/EndpointList.h"
#include "engine/physics2d/PairSet.h"
#include "engine/physics2d/Shape2D.h"

namespace engine {

class Collider2D;
class Object;
class Transform;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point;
    float fraction = 0;  // 0..1 along the segment
};

// Trigger pairs and queries over the enabled colliders. Layer pairs can be told not to meet.
//
// How: the bounds of every collider are kept in two sorted lists (x and y) from step to step, and a pair
// record exists while two colliders' bounds overlap; only ends that pass each other change anything, so
// colliders moving together cost a look at their neighbours and no pair work. Two boxes, or two
// colliders whose centres are at exactly the same height (a lane), touch exactly when their bounds
// overlap; other overlapping pairs get the exact shape test when one of them moves. A collider that
// jumps (more than a unit in a step) leaves that axis's list and finds its partners again through a grid
// of cells, which also serves line casts and point picks.
//
// The world keeps a copy of every collider's shape, taken at each Step (and when the collider is
// enabled): trigger events and queries both see the colliders where the last step found them, so the
// order in which components move during a frame never changes what a query returns. Each collider keeps
// a key of what its copy was made from (its transform's values, the revision of the transforms above,
// its own fields), so a step computes no shape and walks up no hierarchy while nothing changed.
//
// Trigger events. Step delivers the pairs that ended since the last step (OnTriggerExit2D), then the
// pairs that began (OnTriggerEnter2D), each group ordered by the objects' creation order and then the
// colliders' order among their object's components; an event goes to the first collider's object, then
// to the other's, to every active, enabled component. Two colliders meet when their shapes overlap
// (edges touching count), their objects differ, their layers collide, and at least one is a trigger.
// - A collider that is disabled, or whose object is deactivated, leaves the world at once: queries never
//   find it again and its pairs end. Its leave events are delivered with the next step's leave events to
//   whichever side heard the enter and is still active.
// - When an object is destroyed, its colliders' leave events are delivered at the end of that frame,
//   while the object is being removed: the other side hears OnTriggerExit2D with a collider that is still
//   valid (its object reports IsDestroyed()); the destroyed object's own components hear nothing.
// - An object destroyed during a step takes part in no further event of that step, and queries skip the
//   colliders of objects marked for destruction.
// - A collider whose transform is not a number, or whose object's layer is outside 0..31, is out of the
//   world (its pairs end) until that is mended.
class Physics2D {
public:
    Physics2D();
    void Add(Collider2D* c);
    void Remove(Collider2D* c);
    // A collider being freed: drops every reference without delivering anything.
    void Forget(Collider2D* c);

    // Brings the world up to the transforms and delivers the trigger events, in a fixed order.
    void Step();
    // The leave events whose collider belongs to an object removed in this frame (the engine calls this
    // before it frees those objects).
    void DeliverLeavesOfDestroyed();

    std::optional<RaycastHit2D> Linecast(Vec2 a, Vec2 b, uint32_t layerMask) const;
    // Every hit, nearest first (equal distances in object creation order, then component order).
    // Fills `out` (cleared first) and allocates nothing once `out` has room.
    void LinecastAll(Vec2 a, Vec2 b, uint32_t layerMask, std::vector<RaycastHit2D>& out) const;
    std::vector<RaycastHit2D> LinecastAll(Vec2 a, Vec2 b, uint32_t layerMask) const;
    // Colliders containing the point, top-most (latest registered) first.
    void OverlapPoint(Vec2 p, uint32_t layerMask, std::vector<Collider2D*>& out) const;

    void SetLayerCollision(int a, int b, bool collide);
    bool LayersCollide(int a, int b) const;
    size_t ColliderCount() const { return colliderCount_; }
    // Pairs of colliders touching now.
    size_t PairCount() const { return touchingPairs_; }
    // Pairs whose bounds overlap (the touching ones among them).
    size_t CandidatePairCount() const { return pairs_.size(); }

private:
    // A proxy slot's life: Free (unused), Pending (registered since the last step: found by queries,
    // paired at the next step), Live (in the sorted lists and the grid), Parked (registered but out of
    // the world: a transform that is not a number or a layer outside 0..31; looked at every step until
    // mended), Dead (unregistered: its ends leave the lists at the next step, which frees the slot).
    enum class State : uint8_t { Free, Pending, Live, Parked, Dead };
    // What every step reads; the ordering keys live apart (orderKeys_) to keep this small.
    struct Proxy {
        Collider2D* collider = nullptr;
        Object* object = nullptr;
        Shape2D shape;
        int layer = 0;
        bool trigger = true;
        bool relink = false;  // its layer pairs changed: it looks for its partners again
        State state = State::Free;
    };
    struct OrderKeys {
        uint64_t events = 0;        // the collider's physicsId: the order of trigger events
        uint64_t registration = 0;  // the order of registration: later ones are picked first
    };
    struct Event {
        Collider2D* a;  // orders before b
        Collider2D* b;
        uint64_t order[2];  // a's physicsId, then b's
        uint32_t pair, generation;
        uint8_t heard;  // leaves: 1 when a heard the enter, 2 when b did
        bool enter;
        bool aIsSecond;  // a is the pair's second proxy
    };
    // Pairs whose bounds overlap but whose alignment proves nothing: the exact test runs when one of them
    // moves. Kept with their proxies so that the check costs no visit to the pair itself.
    struct UncertainPair {
        uint32_t pair, a, b;
        bool touching;
        bool fresh;  // evaluated in this step already
    };
    // A partner of the proxy looking for its partners again: the pair they had, and whether the grid
    // found the partner again (stamp tells this look from earlier ones).
    struct PartnerMark {
        uint32_t stamp = 0, pair = 0;
        bool seen = false;
    };
    // What the events are sorted by: small, so that sorting moves these instead of the events.
    struct EventOrder {
        uint64_t first, second;
        uint32_t index;
        bool enter;
    };
    static constexpr int kAxes = 2;

    uint32_t NewProxy();
    // Copies the shape's bounds on these axes (bit 0 x, bit 1 y) into lowerBound_ and upperBound_.
    void WriteBounds(uint32_t p, uint8_t axes);

    // Step's work on the world before it delivers events, one step after another (see UpdateWorld).
    void UpdateWorld();
    void BeginUpdate();
    void PollColliders();
    void AdmitPending();
    void SortAxes();
    void FreeDeadProxies();
    void RecomputeChangedHeights();
    void RequeryPartners();
    void EvaluateDirtyPairs();
    void RetestUncertainPairs();

    uint64_t AncestryOf(const Transform& t);
    ShapeKey KeyOf(const Proxy& x);
    bool Holds(const Proxy& x, const ShapeKey& key);
    bool Slide(uint32_t p, const Shape2D& s);
    void Restate(uint32_t p, const Shape2D& s, bool relinked);
    // Two proxies that may meet, whose ends passed each other on an axis: their pair begins or ends.
    void OnCross(uint32_t p, uint32_t q);
    void DropUncertain(TriggerPair& pr);
    bool Eligible(const Proxy& p, const Proxy& q) const;
    bool Overlap(uint32_t p, uint32_t q, int axis) const;
    void Recompute(uint32_t r);
    void Evaluate(uint32_t r);
    void EndPair(uint32_t r, std::vector<Event>& sink, uint32_t proxy = PairSet::kNone, size_t at = 0);
    void EndAllPairs(uint32_t p, std::vector<Event>& sink);
    void Requery(uint32_t p);
    Event MakeEvent(uint32_t r, bool enter, uint8_t heardFlags) const;
    void SortEvents(std::vector<Event>& events);
    void Deliver(std::vector<Event>& events);
    void DeliverLeave(const Event& e);
    bool Findable(uint32_t p) const;
    template <class Hit, class Passed>
    void CastSegment(Vec2 a, Vec2 b, uint32_t mask, Hit&& hit, Passed&& passed) const;
    uint32_t NextStamp() const;

    // By proxy.
    std::vector<Proxy> proxies_;
    std::vector<ShapeKey> shapeKeys_;  // what each proxy's shape was made from
    std::vector<OrderKeys> orderKeys_;
    std::vector<uint8_t> movedThisStep_;
    std::vector<PartnerMark> partnerMarks_;
    mutable std::vector<uint32_t> visitStamps_;  // the last query or requery that met the proxy
    mutable uint32_t lastStamp_ = 0;
    std::array<std::vector<float>, kAxes> lowerBound_, upperBound_;  // by axis, then proxy

    // Proxies.
    std::vector<uint32_t> freeProxies_;
    // In the world or parked outside it, in index order: what a step polls.
    std::vector<uint32_t> activeProxies_;
    std::vector<uint32_t> pendingProxies_, deadProxies_;  // since the last step
    std::vector<uint32_t> requeryProxies_, heightChanged_;  // this step
    // This step, by axis: proxies whose ends leave the list, enter it, or moved in it.
    std::array<std::vector<uint32_t>, kAxes> leavingList_, enteringList_, updatedInList_;

    // The parent last asked for its revision in this step's poll, and the answer.
    const Transform* revisedParent_ = nullptr;
    uint64_t parentRevision_ = 0;

    std::array<EndpointList, kAxes> axisLists_;
    std::vector<std::pair<uint32_t, uint32_t>> crossings_;  // an axis's crossings in this step
    PairSet pairs_;
    CellGrid grid_;
    std::vector<UncertainPair> uncertainPairs_;
    std::vector<uint32_t> dirtyPairs_;  // pairs whose touching must be decided again at the end of the step

    std::vector<Event> events_;         // this step's, in delivery order once sorted
    std::vector<Event> pendingLeaves_;  // of colliders that left since the last step
    std::vector<Event> destroyedLeaves_, sortedEvents_;  // scratch
    std::vector<EventOrder> eventOrder_;                 // scratch
    size_t nextToDeliver_ = 0;  // in events_

    std::array<uint32_t, CellGrid::kLayers> collidesWith_;  // by layer: the mask of layers it meets
    size_t colliderCount_ = 0, touchingPairs_ = 0;
    uint64_t nextRegistration_ = 1;
};

}  // namespace engine
