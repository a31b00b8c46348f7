#pragma once
#include <array>
#include <vector>

#include "engine/Math.h"

namespace engine {

struct Rect;

// Plane geometry the interface needs for hit tests and filled images.
namespace uigeom {

// Inside (or on the edge of) a convex quad given in order; a quad with no area contains nothing.
bool QuadContains(const std::array<Vec2, 4>& quad, Vec2 p);

// A triangle corner of a filled image: position in the element's local units, uv 0..1 across its rect.
struct FillVertex {
    Vec2 position;
    Vec2 uv;
};

enum class FillMethod { Horizontal, Vertical, Radial360 };

// The part of `rect` a fill amount shows, as triangles (three vertices each).
// origin: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial360 0 bottom, 1 right, 2 top, 3 left.
void FillTriangles(const Rect& rect, FillMethod method, int origin, bool clockwise, float amount,
                   std::vector<FillVertex>& out);

}  // namespace uigeom
}  // namespace engine
