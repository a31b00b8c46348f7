/*
 * Stores a picture as premultiplied 32-bit pixels, alpha in the top byte, and draws it onto a
 * frame plain, tinted or scaled. The constructor trims each row to its visible span and splits it
 * into opaque and soft runs; the drawing methods clip to the frame and skip what is transparent.
 * Plain drawing copies opaque runs and blends the rest. The frame counts as opaque: blending
 * leaves its alpha at 255. Its pitch is in pixels, not bytes.
 */
#include "engine/vector/Bitmap.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/vector/Rasterizer.h"

namespace engine {

// Expects width times height pixels, row after row. A row with alphas 0, 0, ten times 255, 128,
// 128, 0 becomes an opaque run from 2 to 12 and a soft one from 12 to 14, with 12 pixels kept from
// column 2 on. Run ends are exclusive.
Bitmap::Bitmap(int width, int height, std::vector<uint32_t> premultiplied) : w_(width), h_(height) {
    rowStart_.reserve(static_cast<size_t>(h_) + 1);
    rowX0_.reserve(static_cast<size_t>(h_));
    rowPixel_.reserve(static_cast<size_t>(h_));
    for (int y = 0; y < h_; ++y) {
        rowStart_.push_back(static_cast<int>(runs_.size()));
        const uint32_t* row = premultiplied.data() + static_cast<size_t>(y) * static_cast<size_t>(w_);
        int x = 0;
        while (x < w_) {
            while (x < w_ && (row[x] >> 24) == 0) ++x;
            if (x >= w_) break;
            int start = x;
            bool opaque = (row[x] >> 24) == 255;
            while (x < w_ && (row[x] >> 24) != 0 && ((row[x] >> 24) == 255) == opaque) ++x;
            // Short opaque stretches inside soft areas are cheaper blended than split off.
            if (!runs_.empty() && runs_.size() > static_cast<size_t>(rowStart_.back()) && runs_.back().x1 == start &&
                (!opaque || x - start < 8) && !runs_.back().opaque) {
                // Only soft runs grow this way. An opaque pixel inside one blends to exactly its
                // own colour, so the merge changes speed, not the picture.
                runs_.back().x1 = x;
            } else {
                runs_.push_back({start, x, opaque});
            }
            visible_ += static_cast<size_t>(x - start);
        }
        bool empty = runs_.size() == static_cast<size_t>(rowStart_.back());
        int x0 = empty ? 0 : runs_[static_cast<size_t>(rowStart_.back())].x0, x1 = empty ? 0 : runs_.back().x1;
        rowX0_.push_back(x0);
        rowPixel_.push_back(static_cast<int>(px_.size()));
        // Transparent gaps between the first and last run are stored too, so column x of a row is
        // always found at x - x0. An empty row stores nothing.
        px_.insert(px_.end(), row + x0, row + x1);
    }
    // One entry more than there are rows: the runs of row y lie between entries y and y + 1, for
    // the last row as well.
    rowStart_.push_back(static_cast<int>(runs_.size()));
    px_.shrink_to_fit();
    runs_.shrink_to_fit();
}

// Counts capacity rather than size, since that is the memory held.
size_t Bitmap::bytes() const {
    return sizeof(Bitmap) + px_.capacity() * sizeof(uint32_t) + runs_.capacity() * sizeof(Run) +
           (rowStart_.capacity() + rowX0_.capacity() + rowPixel_.capacity()) * sizeof(int);
}

// Points at the row's first kept pixel, not at column 0; callers subtract rowX0_ from the column.
const uint32_t* Bitmap::RowPixels(int y) const { return px_.data() + rowPixel_[static_cast<size_t>(y)]; }

Bitmap Bitmap::From(const Rasterizer& raster) {
    std::vector<uint32_t> px(static_cast<size_t>(raster.width()) * static_cast<size_t>(raster.height()));
    Premultiply(raster, px.data());
    return Bitmap(raster.width(), raster.height(), std::move(px));
}

// The raster's floats are taken as premultiplied already: they are rounded to bytes, not
// multiplied by alpha. Writes width times height pixels without gaps between rows.
void Bitmap::Premultiply(const Rasterizer& raster, uint32_t* out) {
    int w = raster.width(), h = raster.height();
    auto to8 = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float* p = raster.At(x, y);
            uint32_t a = to8(p[3]);
            uint32_t& o = out[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
            // An alpha that rounds to 0 clears the colour as well, so the constructor's alpha test
            // and the pixel agree.
            if (a == 0) {
                o = 0;
                continue;
            }
            // Premultiplied channels never exceed alpha, which keeps compositing from overflowing.
            uint32_t r = std::min(a, to8(p[0])), g = std::min(a, to8(p[1])), b = std::min(a, to8(p[2]));
            o = a << 24 | r << 16 | g << 8 | b;
        }
}

namespace {

// dst = src + dst * (255 - srcAlpha) / 255 per channel, src premultiplied; the division rounds
// down, so a channel never overflows.
inline uint32_t BlendPixel(uint32_t p, uint32_t t) {
    uint32_t ia = 255 - (p >> 24);
    // Red and blue share one multiply in two 16-bit lanes.
    uint32_t rb = (t & 0x00ff00ffu) * ia;
    // (v + 1 + (v >> 8)) >> 8 is v / 255 rounded down for products up to 255 * 255. For 200 * 127
    // = 25400 it gives 25500 >> 8 = 99. The largest sum, 65025 + 1 + 254 = 65280, still fits 16
    // bits, so red does not disturb blue.
    rb = ((rb + 0x00010001u + ((rb >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
    uint32_t g = ((t >> 8) & 0xffu) * ia;
    g = (g + 1 + (g >> 8)) >> 8;
    // The plain sum needs premultiplied input: a source channel is at most alpha and the frame's
    // share at most 255 - alpha, so no channel carries into the next.
    return 0xff000000u | ((p & 0x00ffffffu) + rb + (g << 8));
}

// The vector loop does the arithmetic of BlendPixel on four pixels at a time, and the last loop
// takes the rest. Both must give the same result, or a pixel's colour would depend on its place in
// the span.
void BlendSpan(uint32_t* d, const uint32_t* s, int n) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1), full = _mm_set1_epi32(255);
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xff000000u));
    for (; i + 4 <= n; i += 4) {
        __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        __m128i ia = _mm_sub_epi32(full, _mm_srli_epi32(src, 24));  // one 16-bit value per pixel
        __m128i ia01 = _mm_unpacklo_epi32(ia, ia), ia23 = _mm_unpackhi_epi32(ia, ia);
        // Copies each pixel's inverse alpha from the low 16 bits into the high ones, so that all
        // four channel lanes of a pixel hold it.
        ia01 = _mm_shufflehi_epi16(_mm_shufflelo_epi16(ia01, 0xA0), 0xA0);
        ia23 = _mm_shufflehi_epi16(_mm_shufflelo_epi16(ia23, 0xA0), 0xA0);
        __m128i lo = _mm_mullo_epi16(_mm_unpacklo_epi8(dst, zero), ia01);
        __m128i hi = _mm_mullo_epi16(_mm_unpackhi_epi8(dst, zero), ia23);
        // The shifts must be the unsigned ones, as products reach 65025, beyond a signed 16-bit
        // lane.
        lo = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(lo, one), _mm_srli_epi16(lo, 8)), 8);
        hi = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(hi, one), _mm_srli_epi16(hi, 8)), 8);
        __m128i out = _mm_add_epi8(_mm_packus_epi16(lo, hi), src);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_or_si128(out, opaque));
    }
#endif
    for (; i < n; ++i) d[i] = BlendPixel(s[i], d[i]);
}

// out = s with each premultiplied channel times its factor out of 256, rounded. A channel never exceeds
// alpha before, and its factor never exceeds alpha's, so neither after.
void ScaleSpan(uint32_t* out, const uint32_t* s, int n, uint32_t fb, uint32_t fg, uint32_t fr, uint32_t fa) {
    // Factors go up to 256, which leaves a channel as it is: (255 * 256 + 128) >> 8 = 255. The
    // largest sum, 65408, fits an unsigned 16-bit lane.
    int i = 0;
#if defined(__SSE2__)
    auto lane = [](uint32_t f) { return static_cast<short>(f); };
    // Listed from the highest lane down, so blue, the lowest byte of a pixel, comes last.
    const __m128i f = _mm_set_epi16(lane(fa), lane(fr), lane(fg), lane(fb), lane(fa), lane(fr), lane(fg), lane(fb));
    const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(128);
    for (; i + 4 <= n; i += 4) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        __m128i lo = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(v, zero), f), half), 8);
        __m128i hi = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(v, zero), f), half), 8);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(lo, hi));
    }
#endif
    auto scale = [](uint32_t v, uint32_t f) { return (v * f + 128) >> 8; };
    for (; i < n; ++i) {
        uint32_t p = s[i];
        out[i] = scale(p >> 24, fa) << 24 | scale((p >> 16) & 255, fr) << 16 | scale((p >> 8) & 255, fg) << 8 | scale(p & 255, fb);
    }
}

}  // namespace

void Bitmap::CompositeOnto(uint32_t* frame, int dw, int dh, int pitch, int x, int y) const {
    // Clips in bitmap rows: at y = -5 drawing starts with row 5. A bitmap wholly outside leaves an
    // empty range.
    int y0 = std::max(0, -y), y1 = std::min(h_, dh - y);
    for (int sy = y0; sy < y1; ++sy) {
        const uint32_t* src = RowPixels(sy);
        int sx0 = rowX0_[static_cast<size_t>(sy)];
        uint32_t* dst = frame + static_cast<size_t>(sy + y) * static_cast<size_t>(pitch);
        for (const Run* r = RowBegin(sy); r != RowEnd(sy); ++r) {
            // Clips in bitmap columns: at x = -3 a run from 0 to 10 starts at 3, which lands on
            // frame column 0.
            int a0 = std::max(r->x0, -x), a1 = std::min(r->x1, dw - x);
            if (a0 >= a1) continue;
            if (r->opaque) {
                std::memcpy(dst + a0 + x, src + (a0 - sx0), static_cast<size_t>(a1 - a0) * 4);
                continue;
            }
            BlendSpan(dst + x + a0, src + (a0 - sx0), a1 - a0);
        }
    }
}

void Bitmap::CompositeOnto(uint32_t* frame, int dw, int dh, int pitch, int x, int y, Color tint) const {
    // Factors out of 256 on the premultiplied channels: colour times alpha, and alpha.
    auto factor = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 256)); };
    // White at alpha 0.5 gives 128 for all four factors, so an opaque white pixel becomes 128 in
    // each channel. Tint colours of at most 1 keep the colour factors at or below alpha's, which
    // the sum in BlendPixel relies on.
    uint32_t fa = factor(tint.a), fr = factor(tint.r * tint.a), fg = factor(tint.g * tint.a), fb = factor(tint.b * tint.a);
    // Factors of 256 change nothing, so the plain version draws the same picture and can copy
    // opaque runs.
    if (fa == 256 && fr == 256 && fg == 256 && fb == 256) return CompositeOnto(frame, dw, dh, pitch, x, y);
    if (fa == 0) return;
    int y0 = std::max(0, -y), y1 = std::min(h_, dh - y);
    uint32_t tinted[64];
    for (int sy = y0; sy < y1; ++sy) {
        const uint32_t* src = RowPixels(sy);
        int sx0 = rowX0_[static_cast<size_t>(sy)];
        uint32_t* dst = frame + static_cast<size_t>(sy + y) * static_cast<size_t>(pitch);
        for (const Run* r = RowBegin(sy); r != RowEnd(sy); ++r) {
            int a0 = std::max(r->x0, -x), a1 = std::min(r->x1, dw - x);
            // The opaque flag is not used here, since a tint can make opaque pixels translucent.
            // Runs are tinted in pieces of up to 64 pixels to fit the buffer on the stack.
            for (int sx = a0; sx < a1; sx += 64) {
                int n = std::min(64, a1 - sx);
                ScaleSpan(tinted, src + (sx - sx0), n, fb, fg, fr, fa);
                BlendSpan(dst + x + sx, tinted, n);
            }
        }
    }
}

// Takes the nearest source pixel for each frame pixel, without smoothing. Only the part of the
// target rectangle inside the frame is visited.
void Bitmap::CompositeScaledOnto(uint32_t* frame, int dw, int dh, int pitch, int x, int y, int w, int h, Color tint) const {
    if (w <= 0 || h <= 0 || w_ <= 0 || h_ <= 0) return;
    auto factor = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 256)); };
    uint32_t fa = factor(tint.a), fr = factor(tint.r * tint.a), fg = factor(tint.g * tint.a), fb = factor(tint.b * tint.a);
    if (fa == 0) return;
    auto scale = [](uint32_t v, uint32_t f) { return (v * f + 128) >> 8; };
    int x0 = std::max(0, x), x1 = std::min(dw, x + w), y0 = std::max(0, y), y1 = std::min(dh, y + h);
    for (int fy = y0; fy < y1; ++fy) {
        // Four rows drawn 8 high are taken as 0, 0, 1, 1, 2, 2, 3, 3, and eight rows drawn 4 high
        // as 1, 3, 5, 7. At equal heights each row maps to itself. The product is 64-bit so that
        // large sizes do not overflow.
        int sy = std::min(h_ - 1, static_cast<int>((static_cast<int64_t>(fy - y) * h_ + h_ / 2) / h));
        const Run* begin = RowBegin(sy);
        const Run* end = RowEnd(sy);
        if (begin == end) continue;
        int kept0 = rowX0_[static_cast<size_t>(sy)], kept1 = (end - 1)->x1;
        const uint32_t* src = RowPixels(sy);
        uint32_t* dst = frame + static_cast<size_t>(fy) * static_cast<size_t>(pitch);
        for (int fx = x0; fx < x1; ++fx) {
            int sx = static_cast<int>((static_cast<int64_t>(fx - x) * w_ + w_ / 2) / w);
            // Columns outside the kept span have no stored pixels, so reading them would reach
            // into another row's.
            if (sx < kept0 || sx >= kept1) continue;
            uint32_t p = src[sx - kept0];
            uint32_t a = scale(p >> 24, fa);
            if (a == 0) continue;
            uint32_t t = a << 24 | scale((p >> 16) & 255, fr) << 16 | scale((p >> 8) & 255, fg) << 8 | scale(p & 255, fb);
            dst[fx] = BlendPixel(t, dst[fx]);
        }
    }
}

// Undoes the premultiplying and the trimming. The output starts as zeros, so trimmed columns and
// gaps stay transparent.
std::vector<uint32_t> Bitmap::Straight() const {
    std::vector<uint32_t> out(static_cast<size_t>(w_) * static_cast<size_t>(h_));
    for (int y = 0; y < h_; ++y) {
        const uint32_t* src = RowPixels(y);
        // A row's length is the distance to the next row's first pixel, or to the end of the
        // pixels for the last row.
        int sx0 = rowX0_[static_cast<size_t>(y)], n = (y + 1 < h_ ? rowPixel_[static_cast<size_t>(y) + 1] : static_cast<int>(px_.size())) -
                                                        rowPixel_[static_cast<size_t>(y)];
        uint32_t* row = out.data() + static_cast<size_t>(y) * static_cast<size_t>(w_) + sx0;
        for (int i = 0; i < n; ++i) {
            uint32_t p = src[i], a = p >> 24;
            if (a == 0) continue;
            if (a == 255) {
                row[i] = p;
                continue;
            }
            // Divides by alpha, rounded to nearest: a channel of 64 at alpha 128 gives (16320 +
            // 64) / 128 = 128. Low alphas lose detail, as at alpha 1 a channel can only come back
            // as 0 or 255.
            uint32_t r = std::min(255u, (((p >> 16) & 255) * 255 + a / 2) / a),
                     g = std::min(255u, (((p >> 8) & 255) * 255 + a / 2) / a), b = std::min(255u, ((p & 255) * 255 + a / 2) / a);
            row[i] = a << 24 | r << 16 | g << 8 | b;
        }
    }
    return out;
}

}  // namespace engine
