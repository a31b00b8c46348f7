/*
 * Draws a spin and works out the rotation that brings the wheel from its present angle to the
 * drawn segment's rest.
 */
#include "profile/LuckyWheel.h"

#include <cmath>

#include "engine/Random.h"

LuckyWheel::Reward LuckyWheel::SegmentReward(int dwId) {
    if (dwId < 1 || dwId > kSegments) return {};
    int step = (dwId + 1) / 2;
    return dwId % 2 == 1 ? Reward{100 * step, 0} : Reward{0, step};
}

LuckyWheel::Spin LuckyWheel::Draw(engine::Random& random, float z0) {
    Spin spin;
    spin.turns = random.Range(4, 5);
    spin.dwId = random.Range(1, kDrawn);
    spin.degrees = Turn(spin.turns, spin.dwId, z0);
    return spin;
}

float LuckyWheel::Turn(int turns, int dwId, float z0) {
    // Including z0 cancels the present angle: from 90, 4 turns and segment 3 give -(1800 - 90 +
    // 90) = -1800, so the wheel ends at 90 again, segment 3's rest.
    return -(static_cast<float>(turns + 1) * 360.0f - kSegmentDegrees * static_cast<float>(dwId - 1) + z0);
}

float LuckyWheel::RestingAngle(int dwId) { return Normalized(kSegmentDegrees * static_cast<float>(dwId - 1)); }

float LuckyWheel::Normalized(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    // fmod keeps the sign, so -90 stays -90 and becomes 270 here.
    if (d < 0) d += 360.0f;
    // A rest a hair below a whole turn is the whole turn.
    return d > 359.999f ? 0.0f : d;
}
