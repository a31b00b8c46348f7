#include "engine/vector/Rasterizer.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Rasterizer::Draw(const VectorSprite& sprite, const Affine2& m, Color tint) {
    float scale = m.MeanScale();
    float k = scale > 1e-6f ? 0.5f / scale : 0;  // half a pixel in the picture's units
    std::vector<V> vs(sprite.vertices.size());
    for (size_t i = 0; i < vs.size(); ++i) {
        const auto& v = sprite.vertices[i];
        Vec2 p = m.Apply({v.pos.x + v.fringe.x * k, v.pos.y + v.fringe.y * k});
        float a = v.a / 255.0f * tint.a;
        vs[i] = {p.x, p.y, v.r / 255.0f * tint.r * a, v.g / 255.0f * tint.g * a, v.b / 255.0f * tint.b * a, a};
    }
    for (size_t i = 0; i + 2 < sprite.indices.size(); i += 3)
        Triangle(vs[static_cast<size_t>(sprite.indices[i])], vs[static_cast<size_t>(sprite.indices[i + 1])],
                 vs[static_cast<size_t>(sprite.indices[i + 2])]);
}

void Rasterizer::Triangle(const V& a0, const V& b0, const V& c0) {
    const V* a = &a0;
    const V* b = &b0;
    const V* c = &c0;
    float area = (b->x - a->x) * (c->y - a->y) - (b->y - a->y) * (c->x - a->x);
    if (std::fabs(area) < 1e-12f) return;
    if (area < 0) {
        std::swap(b, c);
        area = -area;
    }
    if (a->a <= 0 && b->a <= 0 && c->a <= 0) return;
    int x0 = std::max(0, static_cast<int>(std::floor(std::min({a->x, b->x, c->x}))));
    int x1 = std::min(w_ - 1, static_cast<int>(std::ceil(std::max({a->x, b->x, c->x}))));
    int y0 = std::max(firstRow_, static_cast<int>(std::floor(std::min({a->y, b->y, c->y}))));
    int y1 = std::min(firstRow_ + h_ - 1, static_cast<int>(std::ceil(std::max({a->y, b->y, c->y}))));
    if (x0 > x1 || y0 > y1) return;
    // E(s) = cross(q - p, s - p): positive inside for this winding (clockwise on a y-down screen).
    // A pixel centre exactly on an edge belongs to the triangle only if that edge is a top or a
    // left one, so neighbours sharing the edge never both fill it.
    struct Edge {
        float dx, dy, c, sign;
        bool topLeft;
        float At(float x, float y) const { return sign * (dx * y - dy * x + c); }
    };
    // Neighbouring triangles see a shared edge in opposite directions: evaluate it in one fixed
    // direction and negate, so both get exactly opposite values and no pixel falls between them.
    auto edge = [](const V* p, const V* q) {
        bool flip = q->x < p->x || (q->x == p->x && q->y < p->y);
        const V* s = flip ? q : p;
        const V* t = flip ? p : q;
        Edge e{t->x - s->x, t->y - s->y, 0, flip ? -1.0f : 1.0f, false};
        e.c = e.dy * s->x - e.dx * s->y;
        float dx = q->x - p->x, dy = q->y - p->y;
        e.topLeft = (dy == 0 && dx > 0) || dy < 0;
        return e;
    };
    Edge e0 = edge(b, c), e1 = edge(c, a), e2 = edge(a, b);  // weights of a, b, c
    float inv = 1 / area;
    for (int y = y0; y <= y1; ++y) {
        float py = static_cast<float>(y) + 0.5f;
        float* row = &px_[(static_cast<size_t>(y - firstRow_) * static_cast<size_t>(w_)) * 4];
        // Along the row each edge function is linear in x: narrow the scan to where all three may be
        // inside (a pixel of slack either way; the exact test below decides).
        float lo = static_cast<float>(x0), hi = static_cast<float>(x1);
        for (const Edge* e : {&e0, &e1, &e2}) {
            float slope = -e->sign * e->dy, at0 = e->At(0.5f, py);  // E(px + 0.5) = at0 + slope * px
            if (slope > 0) lo = std::max(lo, std::floor(-at0 / slope) - 1);
            else if (slope < 0) hi = std::min(hi, std::ceil(-at0 / slope) + 1);
            else if (at0 < 0) hi = lo - 1;
        }
        int sx0 = static_cast<int>(lo), sx1 = static_cast<int>(hi);
        for (int x = sx0; x <= sx1; ++x) {
            float pxc = static_cast<float>(x) + 0.5f;
            float w0 = e0.At(pxc, py), w1 = e1.At(pxc, py), w2 = e2.At(pxc, py);
            if (w0 < 0 || w1 < 0 || w2 < 0) continue;
            if ((w0 == 0 && !e0.topLeft) || (w1 == 0 && !e1.topLeft) || (w2 == 0 && !e2.topLeft)) continue;
            float l0 = w0 * inv, l1 = w1 * inv, l2 = 1 - l0 - l1;
            float sa = a->a * l0 + b->a * l1 + c->a * l2;
            if (sa <= 0) continue;
            float* d = row + static_cast<size_t>(x) * 4;
            float keep = 1 - sa;
            d[0] = a->r * l0 + b->r * l1 + c->r * l2 + d[0] * keep;
            d[1] = a->g * l0 + b->g * l1 + c->g * l2 + d[1] * keep;
            d[2] = a->b * l0 + b->b * l1 + c->b * l2 + d[2] * keep;
            d[3] = sa + d[3] * keep;
        }
    }
}

std::vector<uint32_t> Rasterizer::ToArgb() const {
    std::vector<uint32_t> out(static_cast<size_t>(w_) * static_cast<size_t>(h_));
    auto to8 = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    for (size_t i = 0; i < out.size(); ++i) {
        const float* p = &px_[i * 4];
        float a = p[3];
        if (a <= 0) continue;
        out[i] = to8(a) << 24 | to8(p[0] / a) << 16 | to8(p[1] / a) << 8 | to8(p[2] / a);
    }
    return out;
}

}  // namespace engine
