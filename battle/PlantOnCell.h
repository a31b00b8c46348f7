#pragma once
#include "data/DataPlants.h"

namespace engine {
class Engine;
class Object;
}  // namespace engine

// Places a plant of `record` on the cell object `cell` the way a released plant card does, without
// paying: the plant is made from the record's PlantPrefab at the cell's position, takes the cell's row,
// receives its record and cell before it first wakes, and the cell is marked occupied. Nothing is
// placed when the record's id is not a position below `plantCount` or the template cannot be made.
// Returns the plant, or null. The caller checks that the cell is free (Cell::AcceptsPlant) when it cares.
engine::Object* PlantOnCell(engine::Engine& engine, const DataPlants::Plant& record, int plantCount, engine::Object& cell);
