#pragma once
#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/render/Affine2.h"
#include "engine/vector/VectorSprite.h"

namespace engine {

// Fills a picture's triangles into a bitmap of premultiplied RGBA floats with source-over blending,
// one sample at each pixel centre and the top-left rule on shared edges, so translucent shapes
// blend exactly once. The soft edges come from the picture's own fringe.
class Rasterizer {
public:
    Rasterizer(int width, int height) : Rasterizer(width, height, 0) {}
    // Only the rows [firstRow, firstRow + height) of a taller picture, with the same pixels as the
    // whole picture has there: a large picture rasterized band by band needs far less memory.
    Rasterizer(int width, int height, int firstRow)
        : w_(width), h_(height), firstRow_(firstRow), px_(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0.0f) {}

    // `m` maps the picture's units to bitmap pixels (y down); `tint` multiplies every colour.
    void Draw(const VectorSprite& sprite, const Affine2& m, Color tint);

    int width() const { return w_; }
    int height() const { return h_; }
    int firstRow() const { return firstRow_; }
    // Premultiplied r, g, b, a in 0..1 of pixel (x, y), y counted from firstRow().
    const float* At(int x, int y) const { return &px_[(static_cast<size_t>(y) * static_cast<size_t>(w_) + static_cast<size_t>(x)) * 4]; }
    // Straight-alpha 0xAARRGGBB pixels, row by row.
    std::vector<uint32_t> ToArgb() const;

private:
    struct V {
        float x, y, r, g, b, a;  // colour premultiplied
    };
    void Triangle(const V& a, const V& b, const V& c);

    int w_, h_;
    int firstRow_ = 0;
    std::vector<float> px_;
};

}  // namespace engine
