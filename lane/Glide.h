#pragma once
#include "engine/Math.h"

namespace engine {
class Transform;
}

// Moves `transform` up to `step` world units straight towards `to`, landing on it when closer than that;
// true once it is there. Suns and coins glide this way.
bool GlideTowards(engine::Transform& transform, engine::Vec3 to, float step);
