/*
 * Moves a transform one step along a straight line and reports arrival.
 */
#include "lane/Glide.h"

#include <cmath>

#include "engine/Transform.h"

namespace {
constexpr float kArrived = 0.001f;
}

bool GlideTowards(engine::Transform& transform, engine::Vec3 to, float step) {
    engine::Vec3 p = transform.position();
    engine::Vec3 d = to - p;
    float dist = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // At distance 5, step 2 covers 2/5 of the way. The `<=` also keeps a zero distance out of the
    // division.
    transform.SetPosition(dist <= step ? to : p + d * (step / dist));
    engine::Vec3 left = to - transform.position();
    return std::sqrt(left.x * left.x + left.y * left.y + left.z * left.z) < kArrived;
}
