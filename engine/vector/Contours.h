#pragma once
#include <vector>

#include "engine/Math.h"

namespace engine::contours {

// A rounded rectangle centred on `centre`, rotated by `rotation` degrees; CCW.
std::vector<Vec2> RoundedRect(Vec2 centre, Vec2 size, float radius, float rotation);
// A Catmull-Rom curve through the points (closed: back to the first point).
std::vector<Vec2> Smooth(const std::vector<Vec2>& points, bool closed);
// Every point moved `distance` along the contour's outward mitred normal (negative: inward).
std::vector<Vec2> Offset(const std::vector<Vec2>& contour, float distance);

}  // namespace engine::contours
