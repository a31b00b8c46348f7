#pragma once
#include "engine/Math.h"
#include "engine/Transform.h"

// Moves a transform by `delta` given along its own axes (its world rotation turns the step; its scale
// does not stretch it).
void TranslateSelf(engine::Transform& t, engine::Vec2 delta);
