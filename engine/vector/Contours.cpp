/*
 * Builds and reshapes outlines as plain point lists: a rounded rectangle, a smooth curve through
 * given points, and an outline pushed outward or inward. Each function returns a new list and
 * leaves its input alone, so results can be fed from one into the next. Closed outlines do not
 * repeat their first point at the end.
 */
#include "engine/vector/Contours.h"

#include <algorithm>
#include <cmath>

#include "engine/vector/Tessellator.h"

namespace engine::contours {

namespace {
constexpr float kPi = 3.14159265358979323846f;
}

std::vector<Vec2> RoundedRect(Vec2 centre, Vec2 size, float radius, float rotation) {
    float hx = std::fabs(size.x) / 2, hy = std::fabs(size.y) / 2;
    // A radius beyond half the shorter side is cut to it, which makes that side a half circle.
    float r = std::clamp(radius, 0.0f, std::min(hx, hy));
    std::vector<Vec2> local;
    if (r <= 0) {
        local = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
    } else {
        // The step count divides the angle below, so it must be at least 1. Each corner adds steps
        // + 1 points, and the straight sides come from joining one arc's end to the next arc's
        // start.
        int steps = ArcSegments(r, kPi / 2);
        const Vec2 corners[4] = {{hx - r, -hy + r}, {hx - r, hy - r}, {-hx + r, hy - r}, {-hx + r, -hy + r}};
        for (int c = 0; c < 4; ++c) {
            float start = -kPi / 2 + static_cast<float>(c) * kPi / 2;
            for (int i = 0; i <= steps; ++i) {
                float t = start + (kPi / 2) * static_cast<float>(i) / static_cast<float>(steps);
                local.push_back({corners[c].x + std::cos(t) * r, corners[c].y + std::sin(t) * r});
            }
        }
    }
    float rot = rotation * kDegToRad, cr = std::cos(rot), sr = std::sin(rot);
    for (Vec2& p : local) p = {centre.x + p.x * cr - p.y * sr, centre.y + p.x * sr + p.y * cr};
    return local;
}

std::vector<Vec2> Smooth(const std::vector<Vec2>& p, bool closed) {
    size_t n = p.size();
    if (n < 3) return p;
    std::vector<Vec2> out;
    auto at = [&](long i) {
        // Taking the remainder twice brings negative indices into range: -1 with n = 5 gives 4. An
        // open curve repeats its end points instead.
        if (closed) return p[static_cast<size_t>((i % static_cast<long>(n) + static_cast<long>(n)) % static_cast<long>(n))];
        return p[static_cast<size_t>(std::clamp(i, 0L, static_cast<long>(n) - 1))];
    };
    long segs = closed ? static_cast<long>(n) : static_cast<long>(n) - 1;
    for (long i = 0; i < segs; ++i) {
        Vec2 p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        // Longer segments get more points, within 4 to 32: a length of 0.15 gives 12.
        int steps = std::clamp(static_cast<int>((p2 - p1).Length() / 0.012f), 4, 32);
        // Stops short of t = 1, since that point is the next segment's first. An open curve has no
        // next segment, so its last point is added after the loop.
        for (int s = 0; s < steps; ++s) {
            float t = static_cast<float>(s) / static_cast<float>(steps), t2 = t * t, t3 = t2 * t;
            auto f = [&](float a, float b, float c, float d) {
                return 0.5f * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
            };
            out.push_back({f(p0.x, p1.x, p2.x, p3.x), f(p0.y, p1.y, p2.y, p3.y)});
        }
    }
    if (!closed) out.push_back(p.back());
    return out;
}

std::vector<Vec2> Offset(const std::vector<Vec2>& c, float distance) {
    size_t n = c.size();
    if (n < 3 || distance == 0) return c;
    float area = 0;
    // Sums twice the signed area; its sign gives the winding, so outward is right for clockwise
    // input too.
    for (size_t i = 0; i < n; ++i) area += c[i].x * c[(i + 1) % n].y - c[(i + 1) % n].x * c[i].y;
    float sign = area >= 0 ? 1.0f : -1.0f;  // outward is to the right of a CCW walk
    std::vector<Vec2> out(n);
    for (size_t i = 0; i < n; ++i) {
        Vec2 prev = c[(i + n - 1) % n], cur = c[i], next = c[(i + 1) % n];
        auto normal = [&](Vec2 d) {
            float l = d.Length();
            return l > 0 ? Vec2{d.y / l * sign, -d.x / l * sign} : Vec2{0, 0};
        };
        Vec2 n0 = normal(cur - prev), n1 = normal(next - cur);
        Vec2 m = n0 + n1;
        float ml = m.Length();
        m = ml > 0 ? m * (1 / ml) : n1;
        float d = m.x * n1.x + m.y * n1.y;
        // Dividing by the cosine between the mitre and the edge normal keeps the edges themselves
        // at `distance`: a square corner moves 1.414 times as far. The floor of 0.5 limits spikes
        // at sharp corners to twice the distance.
        out[i] = cur + m * (distance / std::max(d, 0.5f));
    }
    return out;
}

}  // namespace engine::contours
