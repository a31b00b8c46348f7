#pragma once
#include <vector>

#include "engine/Math.h"
#include "engine/vector/Paint.h"
#include "engine/vector/VectorSprite.h"

namespace engine {

// Appends filled and stroked shapes to a picture's triangle list, each with a soft edge fringe.
class Tessellator {
public:
    explicit Tessellator(VectorSprite& out) : out_(out) {}

    // A simple closed contour (either winding; not self-intersecting).
    void Fill(const std::vector<Vec2>& contour, const Paint& paint);
    // An ellipse filled from its centre in rings, so radial gradients come out smooth.
    void FillEllipse(Vec2 centre, Vec2 radii, float rotation, const Paint& paint);
    // A polyline of the given width with round joins and caps (closed: joined end to start).
    void Stroke(const std::vector<Vec2>& points, bool closed, float width, const Paint& paint);

private:
    int Add(Vec2 p, Vec2 fringe, const Paint& paint, float alphaScale = 1);
    void Tri(int a, int b, int c);
    // Adds the opaque edge ring and the transparent outer ring of a CCW contour; returns the first
    // opaque vertex (the ring's vertices follow in contour order).
    int FringeRing(const std::vector<Vec2>& ccw, const Paint& paint);
    void RoundFan(Vec2 centre, float radius, float fromAngle, float sweep, const Paint& paint);

    VectorSprite& out_;
};

// Segment count for a circle arc of this radius (world units), fine enough at the game's zoom.
int ArcSegments(float radius, float sweepRadians);

}  // namespace engine
