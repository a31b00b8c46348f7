#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Rasterizer;

// A small picture of premultiplied 0xAARRGGBB pixels with, per row, the runs of pixels that are not
// transparent, so compositing skips the empty parts and copies the opaque ones.
class Bitmap {
public:
    struct Run {
        int x0, x1;  // [x0, x1)
        bool opaque;
    };

    Bitmap() = default;
    Bitmap(int width, int height, std::vector<uint32_t> premultiplied);
    static Bitmap From(const Rasterizer& raster);

    int width() const { return w_; }
    int height() const { return h_; }
    const std::vector<uint32_t>& pixels() const { return px_; }
    // Runs of row y.
    const Run* RowBegin(int y) const { return runs_.data() + rowStart_[static_cast<size_t>(y)]; }
    const Run* RowEnd(int y) const { return runs_.data() + rowStart_[static_cast<size_t>(y) + 1]; }
    size_t visiblePixels() const { return visible_; }

    // Source-over onto an opaque 0x??RRGGBB frame of dw x dh pixels (pitch in pixels), with this
    // bitmap's top-left corner at (x, y); the parts outside the frame are clipped.
    void CompositeOnto(uint32_t* frame, int dw, int dh, int pitch, int x, int y) const;
    // Straight-alpha pixels, for textures that blend with straight alpha.
    std::vector<uint32_t> Straight() const;

private:
    int w_ = 0, h_ = 0;
    std::vector<uint32_t> px_;
    std::vector<Run> runs_;
    std::vector<int> rowStart_;
    size_t visible_ = 0;
};

}  // namespace engine
