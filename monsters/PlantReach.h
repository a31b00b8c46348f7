#pragma once
#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/physics2d/Physics2D.h"

namespace engine {
class Engine;
}

// The reach of a monster or boss: whether a plant of `row` lies on the segment from `from` to `to`,
// cast at the layers of `plantsMask`. A plant of another row that overlaps the segment is passed over.
// `hits` is the caller's buffer, reused every frame.
bool PlantInReach(engine::Engine& engine, engine::Vec2 from, engine::Vec2 to, uint32_t plantsMask, int row,
                  std::vector<engine::RaycastHit2D>& hits);
