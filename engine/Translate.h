#pragma once
#include "engine/Math.h"
#include "engine/Transform.h"

namespace engine {

// Moves a transform by `delta` given along its own axes (its world rotation turns the step; its scale
// does not stretch it).
void TranslateSelf(Transform& t, Vec2 delta);

}  // namespace engine
