#pragma once
#include <nlohmann/json.hpp>

#include "engine/Math.h"

namespace engine {

// Reads "#rrggbb", "#rrggbbaa" or [r, g, b(, a)] with components 0..1. False when malformed.
bool ReadColor(const nlohmann::json& j, Color& out);

inline Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }

}  // namespace engine
