#pragma once
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Collider2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point;
    float fraction = 0;  // 0..1 along the segment
};

// Trigger pairs and queries over the enabled colliders. Layer pairs can be told not to meet.
class Physics2D {
public:
    Physics2D();
    void Add(Collider2D* c);
    void Remove(Collider2D* c);

    // Finds the pairs that began or ended touching since the last step and delivers
    // OnTriggerEnter2D / OnTriggerExit2D to both objects' components, in a fixed order.
    void Step();

    std::optional<RaycastHit2D> Linecast(Vec2 a, Vec2 b, uint32_t layerMask) const;
    // Every hit, nearest first. Fills `out` (cleared first) so callers can reuse its storage.
    void LinecastAll(Vec2 a, Vec2 b, uint32_t layerMask, std::vector<RaycastHit2D>& out) const;
    std::vector<RaycastHit2D> LinecastAll(Vec2 a, Vec2 b, uint32_t layerMask) const;
    // Colliders containing the point, top-most (latest registered) first.
    void OverlapPoint(Vec2 p, uint32_t layerMask, std::vector<Collider2D*>& out) const;

    void SetLayerCollision(int a, int b, bool collide);
    bool LayersCollide(int a, int b) const;
    size_t ColliderCount() const { return colliders_.size(); }
    size_t PairCount() const { return pairs_.size(); }

private:
    std::vector<Collider2D*> colliders_;
    std::vector<std::pair<Collider2D*, Collider2D*>> pairs_;
    uint32_t matrix_[32];
};

}  // namespace engine
