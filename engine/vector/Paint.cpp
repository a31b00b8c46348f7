/*
 * Works out a paint's colour at a point by turning the position into a gradient offset and mixing
 * the two stops around it. A gradient without stops falls back to the plain colour.
 */
#include "engine/vector/Paint.h"

#include <algorithm>

namespace engine {

namespace {
Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

Color Paint::At(Vec2 p) const {
    Color c = color;
    if (kind != Kind::Solid && !stops.empty()) {
        float t = 0;
        if (kind == Kind::Linear) {
            Vec2 d = to - from;
            float len2 = d.x * d.x + d.y * d.y;
            // Projects the point onto the line: from (0, 0) to (10, 0), the point (5, 3) gives
            // 0.5.
            t = len2 > 0 ? ((p.x - from.x) * d.x + (p.y - from.y) * d.y) / len2 : 0;
        } else {
            t = radius > 0 ? (p - from).Length() / radius : 0;
        }
        t = std::clamp(t, 0.0f, 1.0f);
        if (t <= stops.front().first) c = stops.front().second;
        else if (t >= stops.back().first) c = stops.back().second;
        else
            for (size_t i = 1; i < stops.size(); ++i)
                if (t <= stops[i].first) {
                    float span = stops[i].first - stops[i - 1].first;
                    // Between stops at 0.2 and 0.6, offset 0.3 mixes in a quarter of the second
                    // colour.
                    c = Mix(stops[i - 1].second, stops[i].second, span > 0 ? (t - stops[i - 1].first) / span : 1);
                    break;
                }
    }
    c.a *= alpha;
    return c;
}

std::vector<float> Paint::StopOffsets() const {
    std::vector<float> out;
    if (kind == Kind::Solid) return out;
    for (auto& s : stops)
        if (s.first > 0 && s.first < 1) out.push_back(s.first);
    return out;
}

}  // namespace engine
