/*
 * Reads shape descriptions from JSON, checks them and turns them into a sprite's triangles and
 * bounds. Each shape gets a ShapeReader, which fetches fields and appends problems to the caller's
 * error list, while AddShape decides what the shape needs and hands its geometry to a Tessellator
 * writing straight into the sprite. Reading goes on after a problem, so that one run reports as
 * many as it can; success is judged by whether the list has grown. CheckShapes takes the same path
 * without a tessellator, and Parse adds the file's outer object and its optional bounds.
 */
#include "engine/vector/VectorSprite.h"

#include <algorithm>
#include <limits>

#include "engine/render/ColorJson.h"
#include "engine/vector/Contours.h"
#include "engine/vector/Tessellator.h"

namespace engine {

using json = nlohmann::json;

namespace {

// Field access for one shape. It holds references to the caller's file name and error list, so it
// must not outlive them; `where` is its own text, such as "shapes[2]".
struct ShapeReader {
    const std::string& file;
    std::vector<std::string>& errors;
    std::string where;

    // With file "a.json", where "shapes[2]" and field "width" this gives "a.json: shapes[2].width:
    // missing".
    void Error(const std::string& field, const std::string& what) {
        errors.push_back(file + ": " + where + (field.empty() ? "" : "." + field) + ": " + what);
    }
    // Leaves `out` untouched on failure, which PointField relies on for its fallback. The size
    // test has to come before the elements are indexed.
    bool Point(const json& j, Vec2& out) {
        if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
        out = {j[0].get<float>(), j[1].get<float>()};
        return true;
    }
    // A malformed value is reported whether or not the field is required; `required` matters just
    // for a missing one. Either way the fallback comes back, so the caller can go on checking.
    Vec2 PointField(const json& s, const char* key, Vec2 fallback, bool required) {
        auto it = s.find(key);
        Vec2 v = fallback;
        if (it == s.end()) {
            if (required) Error(key, "missing");
        } else if (!Point(*it, v)) {
            Error(key, "expected [x, y]");
        }
        return v;
    }
    float Number(const json& s, const char* key, float fallback, bool required = false) {
        auto it = s.find(key);
        if (it == s.end()) {
            if (required) Error(key, "missing");
            return fallback;
        }
        if (!it->is_number()) {
            Error(key, "expected a number");
            return fallback;
        }
        return it->get<float>();
    }
    bool Bool(const json& s, const char* key) {
        auto it = s.find(key);
        if (it == s.end()) return false;
        if (!it->is_boolean()) {
            Error(key, "expected true or false");
            return false;
        }
        return it->get<bool>();
    }
    // One bad point drops the whole list with a single message. A list that is too short is
    // reported but still returned, so callers must check the size themselves.
    std::vector<Vec2> Points(const json& s, size_t minimum) {
        std::vector<Vec2> out;
        auto it = s.find("points");
        if (it == s.end() || !it->is_array()) {
            Error("points", "expected a list of [x, y]");
            return out;
        }
        for (auto& p : *it) {
            Vec2 v;
            if (!Point(p, v)) {
                Error("points", "expected a list of [x, y]");
                return {};
            }
            out.push_back(v);
        }
        if (out.size() < minimum) Error("points", "needs at least " + std::to_string(minimum) + " points");
        return out;
    }
    // A colour, or {"linear": [[x0, y0], [x1, y1]] | "radial": [[cx, cy], r], "stops": [[offset, colour], ...]}.
    bool ReadPaint(const json& j, const char* field, Paint& paint) {
        // The result says whether there is a paint to use, not that it was free of problems: bad
        // gradient geometry or a misplaced offset is reported and true still comes back. The
        // growing error list is what rejects the shape.
        if (ReadColor(j, paint.color)) return true;
        if (!j.is_object()) {
            Error(field, "expected a colour or a gradient");
            return false;
        }
        // With both keys present, "linear" wins and "radial" is not looked at. Wrong geometry does
        // not return here, so problems in the stops are reported in the same run.
        if (auto l = j.find("linear"); l != j.end()) {
            paint.kind = Paint::Kind::Linear;
            if (!l->is_array() || l->size() != 2 || !Point((*l)[0], paint.from) || !Point((*l)[1], paint.to))
                Error(std::string(field) + ".linear", "expected [[x0, y0], [x1, y1]]");
        } else if (auto r = j.find("radial"); r != j.end()) {
            paint.kind = Paint::Kind::Radial;
            if (!r->is_array() || r->size() != 2 || !Point((*r)[0], paint.from) || !(*r)[1].is_number())
                Error(std::string(field) + ".radial", "expected [[cx, cy], radius]");
            else
                paint.radius = (*r)[1].get<float>();
        } else {
            Error(field, "a gradient needs \"linear\" or \"radial\"");
            return false;
        }
        auto st = j.find("stops");
        if (st == j.end() || !st->is_array() || st->size() < 2) {
            Error(std::string(field) + ".stops", "expected at least two [offset, colour]");
            return false;
        }
        // Starting at 0 also rejects a negative first offset. Equal neighbours pass, so 0, 0.5,
        // 0.5, 1 is accepted, while 0, 0.6, 0.4 is reported at its third stop.
        float previous = 0;
        for (auto& s : *st) {
            Color c;
            if (!s.is_array() || s.size() != 2 || !s[0].is_number() || !ReadColor(s[1], c)) {
                Error(std::string(field) + ".stops", "expected [offset, colour]");
                return false;
            }
            float at = s[0].get<float>();
            if (at < previous || at > 1) Error(std::string(field) + ".stops", "offsets must rise within 0..1");
            previous = at;
            paint.stops.push_back({at, c});
        }
        // There are at least two stops by now, so front() exists.
        paint.color = paint.stops.front().second;
        return true;
    }
};

// One list for all shape types: a key that belongs to another type is accepted and ignored. A new
// field must be added here, or each shape that uses it is reported.
const char* const kShapeKeys[] = {"type", "center", "radius", "rotation", "size", "points", "smooth", "closed",
                                  "fill", "stroke", "width", "alpha"};

// Reads and checks one shape; with a tessellator, also adds its triangles. Every check comes before
// any geometry, so a dry run (no tessellator) finds exactly the problems a full one does.
void AddShape(ShapeReader& r, const json& s, Tessellator* tess) {
    if (!s.is_object()) return r.Error("", "expected an object");
    for (auto& item : s.items()) {
        const std::string& k = item.key();  // a name of its own: lambdas may not capture bindings in clang 14
        if (std::none_of(std::begin(kShapeKeys), std::end(kShapeKeys), [&](const char* n) { return k == n; }))
            r.Error(k, "unknown key");
    }
    auto t = s.find("type");
    std::string type = t != s.end() && t->is_string() ? t->get<std::string>() : "";
    float alpha = r.Number(s, "alpha", 1);
    Paint fill, stroke;
    bool hasFill = false, hasStroke = false;
    if (auto f = s.find("fill"); f != s.end()) hasFill = r.ReadPaint(*f, "fill", fill);
    if (auto f = s.find("stroke"); f != s.end()) hasStroke = r.ReadPaint(*f, "stroke", stroke);
    fill.alpha = stroke.alpha = alpha;
    // Width is required just when a stroke was read. If it is then missing, the fallback 0 also
    // triggers the next check, and both messages appear.
    float width = r.Number(s, "width", 0, hasStroke);
    if (hasStroke && width <= 0) r.Error("width", "a stroke needs a width above 0");
    bool smooth = r.Bool(s, "smooth"), closed = r.Bool(s, "closed");

    if (type == "circle" || type == "ellipse") {
        Vec2 c = r.PointField(s, "center", {0, 0}, false);
        Vec2 radii;
        // A circle's "radius" is a number, an ellipse's is a pair [x, y].
        if (type == "circle") {
            float rad = r.Number(s, "radius", 0, true);
            radii = {rad, rad};
        } else {
            radii = r.PointField(s, "radius", {0, 0}, true);
        }
        float rot = r.Number(s, "rotation", 0);
        if (!hasFill && !hasStroke) r.Error("fill", "a shape needs a fill or a stroke");
        // The dry run ends here. A check added below this line would be missed by CheckShapes but
        // found by FromShapes.
        if (!tess) return;
        if (hasStroke) {
            // With both paints, the stroke is a larger ellipse and the fill a smaller one drawn
            // over it, so the visible band is centred on the outline. Radius 1 and width 0.2 give
            // a stroke out to 1.1 and a fill out to 0.9.
            if (hasFill) tess->FillEllipse(c, radii + Vec2{width / 2, width / 2}, rot, stroke);
            else {
                // Without a fill the middle has to stay open, so the outline is traced as a closed
                // line instead. The start point is not repeated at the end, since Stroke closes
                // the ring.
                std::vector<Vec2> ring;
                int n = ArcSegments(std::max(radii.x, radii.y), 6.2831853f);
                float rr = rot * kDegToRad;
                for (int i = 0; i < n; ++i) {
                    float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
                    Vec2 p{std::cos(a) * radii.x, std::sin(a) * radii.y};
                    ring.push_back({c.x + p.x * std::cos(rr) - p.y * std::sin(rr), c.y + p.x * std::sin(rr) + p.y * std::cos(rr)});
                }
                tess->Stroke(ring, true, width, stroke);
            }
        }
        if (hasFill) tess->FillEllipse(c, hasStroke ? radii - Vec2{width / 2, width / 2} : radii, rot, fill);
        return;
    }
    std::vector<Vec2> contour;
    if (type == "rect") {
        Vec2 centre = r.PointField(s, "center", {0, 0}, false);
        Vec2 size = r.PointField(s, "size", {0, 0}, true);
        float radius = r.Number(s, "radius", 0), rotation = r.Number(s, "rotation", 0);
        if (!hasFill && !hasStroke) r.Error("fill", "a shape needs a fill or a stroke");
        if (!tess) return;
        contour = contours::RoundedRect(centre, size, radius, rotation);
    } else if (type == "polygon") {
        contour = r.Points(s, 3);
        // Points has already reported this. Returning before the paint check, with or without a
        // tessellator, keeps both modes to the same messages.
        if (contour.size() < 3) return;
        if (!hasFill && !hasStroke) r.Error("fill", "a shape needs a fill or a stroke");
        if (!tess) return;
        if (smooth) contour = contours::Smooth(contour, true);
    } else if (type == "line") {
        auto pts = r.Points(s, 2);
        // A line draws its stroke alone; a "fill" on it is read and checked but adds no triangles.
        if (!hasStroke) r.Error("stroke", "a line needs a stroke and a width");
        else if (tess) tess->Stroke(smooth ? contours::Smooth(pts, closed) : pts, closed, width, stroke);
        return;
    } else {
        return r.Error("type", "expected circle, ellipse, rect, polygon or line");
    }
    // Same layering as for the ellipse: the contour offset by half the width goes down first in
    // the stroke's paint, then the fill, offset the other way, on top. Swapping the two would
    // cover the fill.
    if (hasStroke && hasFill) tess->Fill(contours::Offset(contour, width / 2), stroke);
    else if (hasStroke) tess->Stroke(contour, true, width, stroke);
    if (hasFill) tess->Fill(hasStroke ? contours::Offset(contour, -width / 2) : contour, fill);
}

}  // namespace

std::shared_ptr<const VectorSprite> VectorSprite::FromShapes(const json& shapes, const std::string& file,
                                                             const std::string& where, std::vector<std::string>& errors) {
    // The list may already hold problems from elsewhere, so success is measured by growth and not
    // by emptiness.
    size_t before = errors.size();
    auto sprite = std::make_shared<VectorSprite>();
    if (!shapes.is_array()) {
        errors.push_back(file + ": " + where + ": expected a list of shapes");
        return nullptr;
    }
    Tessellator tess(*sprite);
    for (size_t i = 0; i < shapes.size(); ++i) {
        ShapeReader r{file, errors, where + "[" + std::to_string(i) + "]"};
        AddShape(r, shapes[i], &tess);
    }
    // Shapes read before or after a bad one may have left triangles in the sprite; the whole
    // sprite is dropped, so no partial picture gets out.
    if (errors.size() != before) return nullptr;
    // Starting from inverted extremes lets the first vertex set both corners. Only positions
    // count; the fringe, whose size depends on the drawing scale, is left out.
    Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()}, hi{-lo.x, -lo.y};
    for (auto& v : sprite->vertices) {
        lo = {std::min(lo.x, v.pos.x), std::min(lo.y, v.pos.y)};
        hi = {std::max(hi.x, v.pos.x), std::max(hi.y, v.pos.y)};
    }
    // An empty list of shapes is valid. Without this its bounds would stay inverted, with the
    // minimum above the maximum.
    if (sprite->vertices.empty()) lo = hi = {0, 0};
    sprite->boundsMin = lo;
    sprite->boundsMax = hi;
    return sprite;
}

// Runs AddShape with a null tessellator, so it returns true exactly when these shapes added no
// message, whatever the list held before.
bool VectorSprite::CheckShapes(const json& shapes, const std::string& file, const std::string& where,
                               std::vector<std::string>& errors) {
    if (!shapes.is_array()) {
        errors.push_back(file + ": " + where + ": expected a list of shapes");
        return false;
    }
    size_t before = errors.size();
    for (size_t i = 0; i < shapes.size(); ++i) {
        ShapeReader r{file, errors, where + "[" + std::to_string(i) + "]"};
        AddShape(r, shapes[i], nullptr);
    }
    return errors.size() == before;
}

// Expects an object with "shapes". Explicit "bounds" replace the ones measured from the vertices,
// and malformed bounds give null even if the shapes were good.
std::shared_ptr<const VectorSprite> VectorSprite::Parse(const json& root, const std::string& file,
                                                        std::vector<std::string>& errors) {
    if (!root.is_object() || !root.contains("shapes")) {
        errors.push_back(file + ": expected an object with \"shapes\"");
        return nullptr;
    }
    // An unknown key is added to the list but does not itself make the result null, since
    // FromShapes counts from the state it finds. Callers that care must look at the errors too.
    for (auto& [k, v] : root.items())
        if (k != "shapes" && k != "bounds") errors.push_back(file + ": " + k + ": unknown key");
    auto sprite = FromShapes(root["shapes"], file, "shapes", errors);
    if (!sprite) return nullptr;
    if (auto b = root.find("bounds"); b != root.end()) {
        if (!b->is_array() || b->size() != 4 || !std::all_of(b->begin(), b->end(), [](const json& e) { return e.is_number(); })) {
            errors.push_back(file + ": bounds: expected [minX, minY, maxX, maxY]");
            return nullptr;
        }
        // FromShapes hands out a pointer to const, so the bounds are set on a copy, triangles
        // included.
        auto copy = std::make_shared<VectorSprite>(*sprite);
        copy->boundsMin = {(*b)[0].get<float>(), (*b)[1].get<float>()};
        copy->boundsMax = {(*b)[2].get<float>(), (*b)[3].get<float>()};
        return copy;
    }
    return sprite;
}

}  // namespace engine
