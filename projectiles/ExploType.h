#pragma once
#include <cstdint>

#include "engine/FieldVisitor.h"

// The area rule of a damage carrier: whom a carrier strikes among the colliders it touches.
// `Normal` strikes nobody, `Single`/`MutilRow` only its own row, `MutilAll` every row, `Posion`
// poisons every row over time.
enum class ExploType : int32_t { Normal = 0, Single = 1, MutilRow = 2, MutilAll = 3, Posion = 4 };

ENGINE_ENUM_NAMES(ExploType, "Normal", "Single", "MutilRow", "MutilAll", "Posion");
