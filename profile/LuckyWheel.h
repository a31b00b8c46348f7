#pragma once

namespace engine {
class Random;
}

// The lucky wheel's arithmetic, kept apart from the panel that turns it: the price of a coin spin, what
// each segment gives, the drawn segment and how far the wheel turns to rest on it.
class LuckyWheel {
public:
    static constexpr int drawPrice = 500;
    static constexpr int kSegments = 8;  // segment 8 is on the wheel but never drawn
    static constexpr int kDrawn = 7;
    static constexpr float kSegmentDegrees = 45;
    static constexpr float kSpinSeconds = 4;
    static constexpr int kVideoSpins = 5;

    struct Reward {
        int coins = 0;
        int brawns = 0;
    };
    // Segment `dwId` (1..8): 100, 200, 300, 400 coins on the odd ones, 1 to 4 energy on the even ones;
    // nothing for any other id.
    static Reward SegmentReward(int dwId);

    struct Spin {
        int turns = 0;  // whole revolutions beyond the first, 4 or 5
        int dwId = 1;
        float degrees = 0;  // the turn about z to add to the wheel's rotation (negative: clockwise)
    };
    // Draws the revolutions and the segment, and the turn that takes a wheel now at `z0` degrees
    // (0..360) to rest at 45 × (dwId − 1).
    static Spin Draw(engine::Random& random, float z0);
    static float Turn(int turns, int dwId, float z0);
    // Where a wheel comes to rest for segment `dwId`, in degrees 0..360.
    static float RestingAngle(int dwId);
    // `degrees` brought into 0..360.
    static float Normalized(float degrees);
};
