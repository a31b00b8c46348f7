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
    size_t PairCount() const { return touching_; }
    // Pairs whose bounds overlap (the touching ones among them).
    size_t CandidatePairCount() const { return pairs_.size(); }

private:
    enum class State : uint8_t { Free, Pending, Live, Parked, Dead };
    // What every step reads; the ordering keys live apart (keys_) to keep this small.
    struct Proxy {
        Collider2D* collider = nullptr;
        Object* object = nullptr;
        Shape2D shape;
        int layer = 0;
        bool trigger = true;
        bool relink = false;  // its layer pairs changed: it looks for its partners again
        State state = State::Free;
    };
    struct Key {
        uint64_t order = 0;       // the collider's physicsId: event order
        uint64_t registered = 0;  // registration order, for picking
    };
    struct Event {
        Collider2D* a;  // orders before b
        Collider2D* b;
        uint64_t key[2];  // a's physicsId, then b's
        uint32_t pair, generation;
        uint8_t sides;  // leaves: 1 when a heard the enter, 2 when b did
        bool enter;
        bool aIsSecond;  // a is the pair's second proxy
    };
    static constexpr int kAxes = 2;

    uint32_t NewProxy();
    // Copies the shape's bounds on these axes (bit 0 x, bit 1 y) into lo_ and hi_.
    void WriteBounds(uint32_t p, uint8_t axes);
    void UpdateWorld();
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

    std::vector<Proxy> proxies_;
    std::vector<ShapeKey> shapeKeys_;  // what each proxy's shape was made from
    std::vector<Key> keys_;
    std::vector<uint32_t> freeProxies_, pending_, dead_, requery_, rose_;
    std::vector<uint32_t> active_;  // proxies in the world or parked outside it, by index: what a step looks at
    std::array<std::vector<uint32_t>, kAxes> reinsert_, droppedOn_, updated_;  // this step, by axis
    std::array<std::vector<float>, kAxes> lo_, hi_;  // each proxy's bounds on each axis
    std::vector<uint8_t> moved_;
    // The parent last asked for its revision in this step's poll, and the answer.
    const Transform* revisedParent_ = nullptr;
    uint64_t parentRevision_ = 0;
    std::array<EndpointList, kAxes> lists_;
    std::vector<std::pair<uint32_t, uint32_t>> crossings_;  // an axis's crossings in this step
    PairSet pairs_;
    CellGrid grid_;
    // Pairs whose bounds overlap but whose levels prove nothing: the exact test runs when one moves.
    // Kept with their proxies so the check costs no visit to the pair itself.
    struct Unsure {
        uint32_t pair, a, b;
        bool touching;
        bool fresh;  // evaluated in this step already
    };
    std::vector<Unsure> uncertain_;
    std::vector<uint32_t> dirty_;
    struct Mark {
        uint32_t stamp = 0, pair = 0;
        bool seen = false;
    };
    std::vector<Mark> partner_;  // a proxy's partners while it looks for them again
    std::vector<Event> events_, pendingLeaves_, flush_, sorted_;
    struct SortItem {
        uint64_t first, second;
        uint32_t index;
        bool enter;
    };
    std::vector<SortItem> order_;
    size_t delivering_ = 0;  // the next event of events_ to deliver
    mutable std::vector<uint32_t> stamp_;
    mutable uint32_t stampNow_ = 0;
    uint32_t matrix_[32];
    size_t colliderCount_ = 0, touching_ = 0;
    uint64_t nextOrder_ = 1;
};

}  // namespace engine
