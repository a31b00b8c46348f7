/*
 * Tests points against quads and cuts the shown part of a filled rectangle into triangles.
 * FillTriangles works in uv space, where the rectangle is the unit square, and Push scales each uv
 * corner into the rectangle's own units. Radial angles are therefore measured in the square and
 * stretch with the rectangle. The functions keep no state, and the caller's vector is cleared
 * before it is filled.
 */
#include "engine/ui/UiGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine::uigeom {

namespace {

float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

void Push(const Rect& r, Vec2 uv, std::vector<FillVertex>& out) {
    out.push_back({{r.x + uv.x * r.width, r.y + uv.y * r.height}, uv});
}

void PushQuad(const Rect& r, Vec2 uvMin, Vec2 uvMax, std::vector<FillVertex>& out) {
    Push(r, uvMin, out);
    Push(r, {uvMin.x, uvMax.y}, out);
    Push(r, uvMax, out);
    Push(r, uvMin, out);
    Push(r, uvMax, out);
    Push(r, {uvMax.x, uvMin.y}, out);
}

// Where the ray from the centre of the unit square at `degrees` leaves it.
Vec2 SquareEdge(float degrees) {
    float a = degrees * kDegToRad;
    float dx = std::cos(a), dy = std::sin(a);
    // Scales the direction so its longer component reaches 0.5, the distance from centre to side.
    // At 0 degrees this gives (1, 0.5); at 45 degrees it gives the corner (1, 1).
    float t = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
    return {0.5f + dx * t, 0.5f + dy * t};
}

}  // namespace

bool QuadContains(const std::array<Vec2, 4>& q, Vec2 p) {
    // Twice the signed area, from the two triangles on one diagonal. Its sign is the winding, so
    // quads in either order work.
    float area = Cross(q[0], q[1], q[2]) + Cross(q[0], q[2], q[3]);
    if (std::fabs(area) < 1e-6f) return false;
    float sign = area > 0 ? 1.0f : -1.0f;
    for (size_t i = 0; i < 4; ++i)
        if (Cross(q[i], q[(i + 1) % 4], p) * sign < 0) return false;
    return true;
}

void FillTriangles(const Rect& r, FillMethod method, int origin, bool clockwise, float amount,
                   std::vector<FillVertex>& out) {
    out.clear();
    // Written as a negation so that NaN is turned away along with zero and negative amounts.
    if (!(amount > 0)) return;
    amount = std::min(amount, 1.0f);
    switch (method) {
        case FillMethod::Horizontal:
            // Filling from the far side moves the lower uv bound: amount 0.25 shows u from 0.75 to
            // 1.
            if (origin == 1) PushQuad(r, {1 - amount, 0}, {1, 1}, out);
            else PushQuad(r, {0, 0}, {amount, 1}, out);
            return;
        case FillMethod::Vertical:
            if (origin == 1) PushQuad(r, {0, 1 - amount}, {1, 1}, out);
            else PushQuad(r, {0, 0}, {1, amount}, out);
            return;
        case FillMethod::Radial360: {
            if (amount >= 1) {
                PushQuad(r, {0, 0}, {1, 1}, out);
                return;
            }
            // Start angle of each origin (bottom, right, top, left), then sweep; split at the square's
            // corners so each triangle's outer edge lies on one side of the rectangle.
            static constexpr float kStart[4] = {-90, 0, 90, 180};
            float start = kStart[std::clamp(origin, 0, 3)];
            float sweep = 360 * amount * (clockwise ? -1.0f : 1.0f);
            float a0 = start, a1 = start + sweep;
            // A clockwise sweep runs downwards, so the ends are ordered first: origin 0,
            // clockwise, amount 0.25 covers -180 to -90 degrees.
            float lo = std::min(a0, a1), hi = std::max(a0, a1);
            std::vector<float> cuts{lo};
            for (int k = -3; k <= 8; ++k) {
                float corner = 45.0f + 90.0f * static_cast<float>(k);
                if (corner > lo && corner < hi) cuts.push_back(corner);
            }
            cuts.push_back(hi);
            for (size_t i = 0; i + 1 < cuts.size(); ++i) {
                Push(r, {0.5f, 0.5f}, out);
                Push(r, SquareEdge(cuts[i]), out);
                Push(r, SquareEdge(cuts[i + 1]), out);
            }
            return;
        }
    }
}

}  // namespace engine::uigeom
