/*
 * Turns outlines into indexed triangles whose edges fade out over a thin fringe. Closed shapes are
 * brought to counter-clockwise order and get a rim of vertex pairs, one opaque and one
 * transparent, at the same position but with opposite fringe directions; the inside is then built
 * on the opaque ones. Strokes are one quad per segment, with round wedges at the turns and half
 * discs at open ends. Everything is appended to the sprite behind out_, so indices are absolute
 * and the triangle code relies on the order in which vertices were just added.
 */
#include "engine/vector/Tessellator.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979323846f;
// About this many world units per arc step: 141 px per unit at the game's zoom, ~2 px steps.
constexpr float kArcStep = 0.015f;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
Vec2 Normalized(Vec2 v) {
    float l = v.Length();
    return l > 0 ? v * (1 / l) : Vec2{0, 0};
}
Vec2 Perp(Vec2 d) { return {d.y, -d.x}; }  // right-hand normal of a direction

// Shoelace sum, positive for counter-clockwise order with y up: the square (0,0), (1,0), (1,1),
// (0,1) sums to 2 and gives 1.
float SignedArea(const std::vector<Vec2>& c) {
    float a = 0;
    for (size_t i = 0, n = c.size(); i < n; ++i) a += Cross(c[i], c[(i + 1) % n]);
    return a / 2;
}

// Outward normals of a CCW contour, mitred and clamped so sharp corners do not spike.
std::vector<Vec2> MiterNormals(const std::vector<Vec2>& c) {
    size_t n = c.size();
    std::vector<Vec2> out(n);
    for (size_t i = 0; i < n; ++i) {
        Vec2 prev = c[(i + n - 1) % n], cur = c[i], next = c[(i + 1) % n];
        Vec2 n0 = Perp(Normalized(cur - prev)), n1 = Perp(Normalized(next - cur));
        Vec2 m = Normalized(n0 + n1);
        // d is the cosine of half the turn, so length 1/d moves both edges out by exactly 1: a
        // square corner has d = 0.707 and length 1.414. The floor of 0.5 caps the length at 2,
        // reached at a turn of 120 degrees.
        float d = Dot(m, n1);
        out[i] = m * (1 / std::max(d, 0.5f));
    }
    return out;
}

// Needs a, b, c counter-clockwise; a point on an edge counts as inside.
bool PointInTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
}

// Ear clipping of a CCW simple polygon; indices into `c`.
std::vector<int> Triangulate(const std::vector<Vec2>& c) {
    std::vector<int> idx(c.size()), tris;
    for (size_t i = 0; i < c.size(); ++i) idx[i] = static_cast<int>(i);
    size_t guard = 0;
    while (idx.size() > 3 && guard < c.size() * c.size()) {
        ++guard;
        bool clipped = false;
        for (size_t i = 0; i < idx.size(); ++i) {
            int ia = idx[(i + idx.size() - 1) % idx.size()], ib = idx[i], ic = idx[(i + 1) % idx.size()];
            Vec2 a = c[ia], b = c[ib], cc = c[ic];
            if (Cross(b - a, cc - b) <= 1e-9f) continue;  // reflex or flat
            bool empty = true;
            // Points at the same position as a corner do not block the ear, so a contour that
            // touches itself at a point can still be clipped.
            for (int j : idx)
                if (j != ia && j != ib && j != ic && PointInTriangle(c[j], a, b, cc) && !(c[j] == a || c[j] == b || c[j] == cc)) {
                    empty = false;
                    break;
                }
            if (!empty) continue;
            tris.insert(tris.end(), {ia, ib, ic});
            idx.erase(idx.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        // Another pass would meet the same corners, so stop. Normally the loop ends with three
        // indices and the fan adds the last triangle: five points give two ears and one fan
        // triangle.
        if (!clipped) break;
    }
    // Whatever is left (flat runs, or a contour that was not simple) is fanned.
    for (size_t i = 1; i + 1 < idx.size(); ++i) tris.insert(tris.end(), {idx[0], idx[i], idx[i + 1]});
    return tris;
}

}  // namespace

// The sign of the sweep does not matter. A full circle of radius 0.1 needs 0.628 / 0.015, rounded
// up to 42 steps; radius 1 would need 419 and is held at 128. The lower limit is 12 steps per full
// turn, and at least 2, so tiny arcs still look round.
int ArcSegments(float radius, float sweep) {
    int n = static_cast<int>(std::ceil(std::fabs(sweep) * radius / kArcStep));
    int lo = std::max(2, static_cast<int>(std::ceil(std::fabs(sweep) / (2 * kPi) * 12)));
    return std::clamp(n, lo, 128);
}

// Bakes the paint's colour at p into the vertex and returns its index. An alphaScale of 0 keeps
// the colour and drops just the alpha, so the fringe fades without shifting towards another
// colour.
int Tessellator::Add(Vec2 p, Vec2 fringe, const Paint& paint, float alphaScale) {
    Color c = paint.At(p);
    auto to8 = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    out_.vertices.push_back({p, fringe, to8(c.r), to8(c.g), to8(c.b), to8(c.a * alphaScale)});
    return static_cast<int>(out_.vertices.size()) - 1;
}

void Tessellator::Tri(int a, int b, int c) { out_.indices.insert(out_.indices.end(), {a, b, c}); }

// Contour point i becomes opaque vertex first + 2 * i and transparent vertex first + 2 * i + 1, so
// callers must step by 2. Each pair shares a position, which leaves the strip without width until
// the fringe offset is applied at drawing.
int Tessellator::FringeRing(const std::vector<Vec2>& c, const Paint& paint) {
    auto normals = MiterNormals(c);
    int n = static_cast<int>(c.size());
    int first = static_cast<int>(out_.vertices.size());
    for (int i = 0; i < n; ++i) {
        Add(c[static_cast<size_t>(i)], normals[static_cast<size_t>(i)] * -1, paint);
        Add(c[static_cast<size_t>(i)], normals[static_cast<size_t>(i)], paint, 0);
    }
    for (int i = 0; i < n; ++i) {
        int in0 = first + 2 * i, out0 = in0 + 1;
        int in1 = first + 2 * ((i + 1) % n), out1 = in1 + 1;
        Tri(in0, out0, out1);
        Tri(in0, out1, in1);
    }
    return first;
}

// Repeated points are dropped first, the closing one included: a zero-length edge has no
// direction, and its corner would lose its mitre.
void Tessellator::Fill(const std::vector<Vec2>& contour, const Paint& paint) {
    std::vector<Vec2> c;
    for (Vec2 p : contour)
        if (c.empty() || !(p == c.back())) c.push_back(p);
    while (c.size() > 1 && c.front() == c.back()) c.pop_back();
    if (c.size() < 3) return;
    // Counter-clockwise order is what makes Perp point outward and lets Triangulate tell convex
    // corners from reflex ones.
    if (SignedArea(c) < 0) std::reverse(c.begin(), c.end());
    int first = FringeRing(c, paint);
    for (int i : Triangulate(c)) out_.indices.push_back(first + 2 * i);
}

void Tessellator::FillEllipse(Vec2 centre, Vec2 radii, float rotation, const Paint& paint) {
    int n = ArcSegments(std::max(radii.x, radii.y), 2 * kPi);
    float rot = rotation * kDegToRad, cr = std::cos(rot), sr = std::sin(rot);
    // Point i on the ellipse shrunk to the fraction f of its radii, then rotated and moved to the
    // centre.
    auto at = [&](float f, int i) {
        float t = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
        Vec2 p{std::cos(t) * radii.x * f, std::sin(t) * radii.y * f};
        return Vec2{centre.x + p.x * cr - p.y * sr, centre.y + p.x * sr + p.y * cr};
    };
    std::vector<Vec2> rim(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) rim[static_cast<size_t>(i)] = at(1, i);
    if (radii.x * radii.y < 0) std::reverse(rim.begin(), rim.end());
    int outer = FringeRing(rim, paint);
    // Rings inward: one per gradient stop and a few more for radial paint, so colour follows the radius.
    std::vector<float> rings = paint.StopOffsets();
    if (paint.kind == Paint::Kind::Radial)
        for (float f : {0.25f, 0.5f, 0.75f}) rings.push_back(f);
    // Largest first, because each ring is joined to the one before it, from the rim inward.
    std::sort(rings.begin(), rings.end(), std::greater<>());
    // The rim holds opaque and transparent vertices in turn, so it is read with stride 2; the
    // inner rings have one vertex per step and stride 1.
    int prev = outer, prevStride = 2;
    for (float f : rings) {
        // Rings this close to the centre or the rim would add nothing but slivers.
        if (f <= 0.02f || f >= 0.98f) continue;
        int ring = static_cast<int>(out_.vertices.size());
        for (int i = 0; i < n; ++i) Add(at(f, i), {0, 0}, paint);
        for (int i = 0; i < n; ++i) {
            int j = (i + 1) % n;
            Tri(prev + prevStride * i, prev + prevStride * j, ring + j);
            Tri(prev + prevStride * i, ring + j, ring + i);
        }
        prev = ring;
        prevStride = 1;
    }
    int mid = Add(centre, {0, 0}, paint);
    for (int i = 0; i < n; ++i) Tri(prev + prevStride * i, prev + prevStride * ((i + 1) % n), mid);
}

// A pie slice with a fringe on its arc; angles are in radians and a negative sweep runs clockwise.
// The arc is open, so it has steps + 1 vertex pairs: a quarter turn at radius 0.01 takes 3 steps
// and 4 pairs.
void Tessellator::RoundFan(Vec2 centre, float radius, float fromAngle, float sweep, const Paint& paint) {
    int steps = ArcSegments(radius, sweep);
    int mid = Add(centre, {0, 0}, paint);
    int firstArc = static_cast<int>(out_.vertices.size());
    for (int i = 0; i <= steps; ++i) {
        float t = fromAngle + sweep * static_cast<float>(i) / static_cast<float>(steps);
        Vec2 dir{std::cos(t), std::sin(t)};
        Add(centre + dir * radius, dir * -1, paint);
        Add(centre + dir * radius, dir, paint, 0);
    }
    for (int i = 0; i < steps; ++i) {
        int in0 = firstArc + 2 * i, in1 = in0 + 2;
        Tri(mid, in0, in1);
        Tri(in0, in0 + 1, in1 + 1);
        Tri(in0, in1 + 1, in1);
    }
}

void Tessellator::Stroke(const std::vector<Vec2>& points, bool closed, float width, const Paint& paint) {
    std::vector<Vec2> p;
    for (Vec2 q : points)
        if (p.empty() || (q - p.back()).Length() > 1e-6f) p.push_back(q);
    // A closed line joins its end to its start by itself, so a repeated start point would make an
    // empty segment.
    if (closed && p.size() > 2 && (p.front() - p.back()).Length() < 1e-6f) p.pop_back();
    float h = width / 2;
    if (p.size() < 2 || h <= 0) return;
    size_t segs = closed ? p.size() : p.size() - 1;
    for (size_t i = 0; i < segs; ++i) {
        Vec2 a = p[i], b = p[(i + 1) % p.size()];
        Vec2 d = Normalized(b - a), n = Perp(d) * -1;  // left normal
        // Opaque corners lean inward and transparent ones outward, on the long sides. The short
        // ends get no fringe, as wedges and caps cover them.
        int la = Add(a + n * h, n * -1, paint), lb = Add(b + n * h, n * -1, paint);
        int ra = Add(a - n * h, n, paint), rb = Add(b - n * h, n, paint);
        int loa = Add(a + n * h, n, paint, 0), lob = Add(b + n * h, n, paint, 0);
        int roa = Add(a - n * h, n * -1, paint, 0), rob = Add(b - n * h, n * -1, paint, 0);
        Tri(la, ra, rb);
        Tri(la, rb, lb);
        Tri(loa, la, lb);
        Tri(loa, lb, lob);
        Tri(ra, roa, rob);
        Tri(ra, rob, rb);
    }
    // Joins: a round wedge on the outer side of each turn.
    size_t first = closed ? 0 : 1, last = closed ? p.size() : p.size() - 1;
    // An open line turns at its inner points alone: with four points, at 1 and 2. Its ends get
    // caps below.
    for (size_t i = first; i < last; ++i) {
        Vec2 prev = p[(i + p.size() - 1) % p.size()], cur = p[i], next = p[(i + 1) % p.size()];
        Vec2 d0 = Normalized(cur - prev), d1 = Normalized(next - cur);
        // Signed angle between the directions, positive to the left. From (1,0) to (0,1) it is 90
        // degrees, and the wedge runs from the right normal (0,-1) to (1,0), the right normal of
        // the next segment.
        float turn = std::atan2(Cross(d0, d1), Dot(d0, d1));
        if (std::fabs(turn) < 1e-4f) continue;
        // Left turn: the gap opens on the right side.
        Vec2 side0 = turn > 0 ? Perp(d0) : Perp(d0) * -1;
        float from = std::atan2(side0.y, side0.x);
        RoundFan(cur, h, from, turn, paint);
    }
    if (!closed) {
        Vec2 d0 = Normalized(p[1] - p[0]), n0 = Perp(d0) * -1;
        // Half a turn counter-clockwise from the left normal passes behind the start; the end cap
        // starts from the right normal instead, to pass in front of the last point.
        RoundFan(p[0], h, std::atan2(n0.y, n0.x), kPi, paint);
        Vec2 d1 = Normalized(p.back() - p[p.size() - 2]), n1 = Perp(d1);
        RoundFan(p.back(), h, std::atan2(n1.y, n1.x), kPi, paint);
    }
}

}  // namespace engine
