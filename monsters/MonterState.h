#pragma once
#include <cstdint>

#include "engine/FieldVisitor.h"

// Where a monster is in its life: waiting to start, standing at a plant, walking, or dead.
// `Eating` exists for stored values and is never entered.
enum class MonterState : int32_t { None = 0, Idle = 1, Eating = 2, Walk = 3, Dead = 4 };

ENGINE_ENUM_NAMES(MonterState, "None", "Idle", "Eating", "Walk", "Dead");
