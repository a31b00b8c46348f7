#pragma once
#include <array>
#include <optional>

namespace engine {
class Object;
class Transform;
}  // namespace engine

// Sorting orders by lane: lanes nearer the bottom of the board (higher rows) are drawn in front.
// Rows run 0 to 4; every ordering does nothing for a row outside that range.

constexpr int kRowCount = 5;

// Base orders of rows 0..4 on lane objects and on damage carriers (a gap of 10 leaves room for offsets).
inline constexpr std::array<int, kRowCount> kDefaultRowBases{5, 15, 25, 35, 45};
inline constexpr int kDefaultTypeOffset = 2;     // BaseOder::addOderByType
inline constexpr int kCarrierTypeOffset = 3;     // damage carriers: drawn in front of their lane's objects
// Fixed orders above every row order: the card's drag figure and a collected sun.
inline constexpr int kDragFigureOder = 90;
inline constexpr int kCollectedSunOder = 80;

// bases[row] + offset, or nothing for a row outside 0..4.
std::optional<int> RowOrderOf(const std::array<int, kRowCount>& bases, int offset, int row);

// Straight projectiles: oderDelta + 5, 10, 15, 20, 25 for rows 0..4.
std::optional<int> StraightBulletOrder(int oderDelta, int row);

// Every sprite renderer of the object and its descendants, depth first, parent before children.
void SetSpriteOrdersInHierarchy(engine::Transform& tran, int oder);

// The particle renderer of the object if it has a particle system; then, if the object or any active
// descendant has a particle system, every particle renderer of the object and its active descendants.
void SetParticleOrders(engine::Object& object, int oder);

// A damage carrier's own row ordering (its five bases and offset are its own fields): for rows 0..4
// its particle renderers and every sprite of its hierarchy get the row order. Storing the row is the
// caller's job, and happens for any row.
void SetCarrierRowOrder(engine::Object& object, const std::array<int, kRowCount>& bases, int offset, int row);
