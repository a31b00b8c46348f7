#pragma once
#include <utility>
#include <vector>

#include "engine/Math.h"

namespace engine {

// What a shape is filled or stroked with: one colour or a linear or radial gradient, times alpha.
struct Paint {
    enum class Kind { Solid, Linear, Radial };
    Kind kind = Kind::Solid;
    Color color;
    Vec2 from, to;      // linear: the line the stops lie on; radial: centre in `from`
    float radius = 1;   // radial
    std::vector<std::pair<float, Color>> stops;  // offsets 0..1, increasing
    float alpha = 1;

    Color At(Vec2 p) const;
    // Gradient offsets where the colour bends (the tessellator puts rings there).
    std::vector<float> StopOffsets() const;
};

}  // namespace engine
