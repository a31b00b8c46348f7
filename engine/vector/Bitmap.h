#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Rasterizer;

// A small picture of premultiplied 0xAARRGGBB pixels with, per row, the runs of pixels that are not
// transparent, so compositing skips the empty parts and copies the opaque ones. A row keeps only its
// pixels from the first visible one to the last, so turned pictures do not store their empty corners.
class Bitmap {
public:
    struct Run {
        int x0, x1;  // [x0, x1)
        bool opaque;
    };

    Bitmap() = default;
    Bitmap(int width, int height, std::vector<uint32_t> premultiplied);
    static Bitmap From(const Rasterizer& raster);
    // The raster's pixels as premultiplied 0xAARRGGBB, row by row, into `out` (width x height).
    static void Premultiply(const Rasterizer& raster, uint32_t* out);

    int width() const { return w_; }
    int height() const { return h_; }
    // Memory the bitmap holds.
    size_t bytes() const;
    // Runs of row y.
    const Run* RowBegin(int y) const { return runs_.data() + rowStart_[static_cast<size_t>(y)]; }
    const Run* RowEnd(int y) const { return runs_.data() + rowStart_[static_cast<size_t>(y) + 1]; }
    size_t visiblePixels() const { return visible_; }

    // Source-over onto an opaque 0x??RRGGBB frame of dw x dh pixels (pitch in pixels), with this
    // bitmap's top-left corner at (x, y); the parts outside the frame are clipped.
    void CompositeOnto(uint32_t* frame, int dw, int dh, int pitch, int x, int y) const;
    // The same with each premultiplied channel scaled as a tint (straight colour and alpha, 0 to 1)
    // would scale the picture: one bitmap serves every tint and every fade.
    void CompositeOnto(uint32_t* frame, int dw, int dh, int pitch, int x, int y, Color tint) const;
    // The bitmap stretched over the frame's rectangle (x, y, w, h), nearest pixel, tinted as above: for
    // pictures on the move between sizes, where a new bitmap each frame would cost more than it shows.
    void CompositeScaledOnto(uint32_t* frame, int dw, int dh, int pitch, int x, int y, int w, int h, Color tint) const;
    // Straight-alpha pixels, for textures that blend with straight alpha.
    std::vector<uint32_t> Straight() const;

private:
    int w_ = 0, h_ = 0;
    // Row y's kept pixels, from x = rowX0_[y], start at px_[rowPixel_[y]].
    const uint32_t* RowPixels(int y) const;

    std::vector<uint32_t> px_;
    std::vector<Run> runs_;
    std::vector<int> rowStart_, rowX0_, rowPixel_;
    size_t visible_ = 0;
};

}  // namespace engine
