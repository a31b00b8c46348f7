#include "platform/PictureCache.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/vector/Rasterizer.h"
#include "platform/Compositor.h"

namespace {

constexpr int kMaxSide = 4096;
// Rows of a picture rasterized at once, and of one prepared ahead at each frame (4-7 ms of the
// battle's board, a picture of 2,100 x 935 pixels and 439 shapes).
constexpr int kBandRows = 128;
constexpr int kAheadRows = 32;
constexpr float kScaleSteps = 32;  // per doubling: about 2.2% apart
constexpr float kShearSteps = 32;
constexpr int kScaleBias = 1 << 13;
constexpr float kTintSteps = 31;
// A neighbour in the cache stands in for a picture when its farthest pixel lands this close to where
// the exact one would put it: a moving part a pixel off is not seen.
constexpr float kUnnoticed = 1.0f;
constexpr int kMaxTurn = 3;  // degrees searched either side
constexpr size_t kLarge = 1280 * 720 / 8;  // pixels of a picture that is stretched while it changes size
// Pixels a frame rasterizes for its draws (about 2 ms of icons) before smaller pictures that already
// have a bitmap at another size are stretched from it for the frame: a panel's pop-in asks for every
// icon at a new size each frame, and no eye follows an icon's edge through a swell that lasts a third
// of a second. A picture that keeps its size gets its own bitmap a frame or two later.
constexpr size_t kFrameRaster = 180 * 180;

// A scale of 1.5 has log2 0.585, which is 18.7 steps, rounded to 19 and stored as 8211; ScaleOf
// turns that back into 1.509.
int QuantizeScale(float s) {
    if (std::fabs(s) < 1e-4f) return 0;
    int q = static_cast<int>(std::lround(std::log2(std::fabs(s)) * kScaleSteps)) + kScaleBias;
    return s < 0 ? -q : q;
}
float ScaleOf(int q) {
    if (q == 0) return 0;
    float s = std::exp2(static_cast<float>(std::abs(q) - kScaleBias) / kScaleSteps);
    return q < 0 ? -s : s;
}

// How far apart two scale steps are, relative to the first; infinite across a flip.
float ScaleApart(int q, int other) {
    if ((q < 0) != (other < 0)) return 1e30f;
    return std::fabs(std::exp2(static_cast<float>(std::abs(other) - std::abs(q)) / kScaleSteps) - 1);
}

}  // namespace

PictureCache::~PictureCache() {
    for (auto& [k, e] : entries_)
        if (e.texture) SDL_DestroyTexture(e.texture);
}

bool PictureCache::Snap(const void* source, const engine::Affine2& m, engine::Color tint, Snapped& out) {
    // Tints keep the 1/31 steps they had when each tint was a bitmap of its own, so pictures look as they did.
    auto step = [](float v) { return std::round(std::clamp(v, 0.0f, 1.0f) * kTintSteps) / kTintSteps; };
    tint = {step(tint.r), step(tint.g), step(tint.b), step(tint.a)};
    if (tint.a <= 0) return false;
    // m's linear part = rotation(theta) * [[sx, k], [0, sy]]; each factor snaps to a step.
    float theta = std::atan2(m.b, m.a);
    float sx = std::sqrt(m.a * m.a + m.b * m.b);
    if (sx < 1e-6f) return false;
    float cs = std::cos(theta), sn = std::sin(theta);
    float shear = cs * m.c + sn * m.d, sy = -sn * m.c + cs * m.d;
    int qa = static_cast<int>(std::lround(theta / engine::kDegToRad)) % 360;
    if (qa < 0) qa += 360;
    int qx = QuantizeScale(sx), qy = QuantizeScale(sy);
    if (qx == 0 || qy == 0) return false;
    int qk = static_cast<int>(std::lround(shear / sx * kShearSteps));
    out.key = Key{source, qa, qx, qy, qk};
    float a = static_cast<float>(qa) * engine::kDegToRad, c = std::cos(a), s = std::sin(a);
    float qsx = ScaleOf(qx), qsy = ScaleOf(qy), qsh = static_cast<float>(qk) / kShearSteps * qsx;
    out.linear = {c * qsx, s * qsx, c * qsh - s * qsy, s * qsh + c * qsy, 0, 0};
    out.tint = tint;
    return true;
}

PictureCache::Entry* PictureCache::Find(const Key& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    if (!Usable(it->second)) {
        Drop(it);
        return nullptr;
    }
    ages_.splice(ages_.end(), ages_, it->second.age);
    return &it->second;
}

bool PictureCache::Usable(const Entry& e) const {
    return e.bitmap.width() > 0 || !(compositor_ && compositor_->collecting());
}

void PictureCache::Drop(std::map<Key, Entry>::iterator it) {
    bytes_ -= it->second.bytes;
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    ages_.erase(it->second.age);
    entries_.erase(it);
}

PictureCache::Entry* PictureCache::Nearest(const Key& key, size_t wanted) {
    if (bytes_ + wanted <= budget_) return nullptr;
    auto [source, qa, qx, qy, qk] = key;
    Entry* best = nullptr;
    float bestOff = kUnnoticed;
    for (int turn = -kMaxTurn; turn <= kMaxTurn; ++turn) {
        int angle = ((qa + turn) % 360 + 360) % 360;
        float turned = static_cast<float>(std::abs(turn)) * engine::kDegToRad;
        for (auto it = entries_.lower_bound(Key{source, angle, INT_MIN, INT_MIN, INT_MIN});
             it != entries_.end() && std::get<0>(it->first) == source && std::get<1>(it->first) == angle; ++it) {
            if (std::get<4>(it->first) != qk || !Usable(it->second)) continue;
            float apart = std::max(ScaleApart(qx, std::get<2>(it->first)), ScaleApart(qy, std::get<3>(it->first)));
            float off = it->second.reach * (turned + apart);
            if (off <= bestOff) best = &it->second, bestOff = off;
        }
    }
    if (best) {
        ages_.splice(ages_.end(), ages_, best->age);
        ++reused_;
    }
    return best;
}

void PictureCache::MakeRoom(size_t more) {
    // The newest entry is the one being drawn: it stays.
    while (bytes_ + more > budget_ && ages_.size() > 1) Drop(entries_.find(ages_.front()));
}

PictureCache::Entry* PictureCache::Store(const Key& key, engine::Bitmap bitmap, float originX, float originY,
                                         std::shared_ptr<const void> keep) {
    ++built_;
    size_t size = bitmap.bytes();
    MakeRoom(size);
    Entry e;
    float w = static_cast<float>(bitmap.width()), h = static_cast<float>(bitmap.height());
    e.reach = std::sqrt(std::max(originX * originX, (w - originX) * (w - originX)) +
                        std::max(originY * originY, (h - originY) * (h - originY)));
    e.width = bitmap.width();
    e.height = bitmap.height();
    e.visible = bitmap.visiblePixels();
    e.bitmap = std::move(bitmap);
    e.originX = originX;
    e.originY = originY;
    e.bytes = size;
    e.keep = std::move(keep);
    e.age = ages_.insert(ages_.end(), key);
    bytes_ += size;
    return &entries_.emplace(key, std::move(e)).first->second;
}

void PictureCache::Blit(Entry& e, const engine::Affine2& m, engine::Color tint) {
    int x = static_cast<int>(std::lround(m.tx - e.originX)), y = static_cast<int>(std::lround(m.ty - e.originY));
    ++draws_;
    pixels_ += e.visible;
    if (compositor_ && compositor_->collecting()) {
        compositor_->Composite(e.bitmap, x, y, tint);
        return;
    }
    SDL_Texture* texture = Texture(e, tint);
    if (!texture) return;
    SDL_Rect dst{x, y, e.width, e.height};
    SDL_RenderCopy(renderer_, texture, nullptr, &dst);
}

SDL_Texture* PictureCache::Texture(Entry& e, engine::Color tint) {
    if (!e.texture) {
        int w = e.width, h = e.height;
        size_t size = static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
        MakeRoom(size);
        std::vector<uint32_t> straight = e.bitmap.Straight();
        e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!e.texture) return nullptr;
        SDL_UpdateTexture(e.texture, nullptr, straight.data(), w * 4);
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        // The texture now holds the picture: keeping the bitmap too would store it twice.
        size_t freed = e.bitmap.bytes();
        e.bitmap = engine::Bitmap();
        e.bytes = e.bytes - freed + size;
        bytes_ = bytes_ - freed + size;
    }
    auto to8 = [](float v) { return static_cast<Uint8>(std::lround(v * 255)); };
    SDL_SetTextureColorMod(e.texture, to8(tint.r), to8(tint.g), to8(tint.b));
    SDL_SetTextureAlphaMod(e.texture, to8(tint.a));
    return e.texture;
}

void PictureCache::NextFrame() {
    askedBefore_.swap(askedNow_);
    askedNow_.clear();
    rasterized_ = 0;
    if (ahead_.empty()) return;
    Band(ahead_.front(), kAheadRows);
    if (!ahead_.front().done()) return;
    Raster done = std::move(ahead_.front());
    ahead_.erase(ahead_.begin());
    Finish(std::move(done));
}

bool PictureCache::Stretched(const Snapped& snap, const engine::Affine2& m) {
    bool settled = askedBefore_.count(snap.key) > 0;  // asked for at this size the frame before too
    bool spent = rasterized_ >= kFrameRaster && !figure_;
    if (settled && !spent) return false;
    auto [source, qa, qx, qy, qk] = snap.key;
    Entry* best = nullptr;
    int bx = 0, by = 0;
    float bestApart = 1e30f;
    for (auto it = entries_.lower_bound(Key{source, qa, INT_MIN, INT_MIN, INT_MIN});
         it != entries_.end() && std::get<0>(it->first) == source && std::get<1>(it->first) == qa; ++it) {
        int kx = std::get<2>(it->first), ky = std::get<3>(it->first);
        if (std::get<4>(it->first) != qk || (kx < 0) != (qx < 0) || (ky < 0) != (qy < 0) || !Usable(it->second)) continue;
        float apart = ScaleApart(qx, kx) + ScaleApart(qy, ky);
        if (apart < bestApart) best = &it->second, bx = kx, by = ky, bestApart = apart;
    }
    if (!best) return false;
    float rx = ScaleOf(qx) / ScaleOf(bx), ry = ScaleOf(qy) / ScaleOf(by);
    int w = static_cast<int>(std::lround(static_cast<float>(best->width) * rx));
    int h = static_cast<int>(std::lround(static_cast<float>(best->height) * ry));
    // A large picture is stretched until it settles at a size; a small one only once the frame is spent.
    bool large = static_cast<size_t>(w) * static_cast<size_t>(h) >= kLarge;
    if (large ? settled : !spent) return false;
    askedNow_.insert(snap.key);
    ages_.splice(ages_.end(), ages_, best->age);
    int x = static_cast<int>(std::lround(m.tx - best->originX * rx)), y = static_cast<int>(std::lround(m.ty - best->originY * ry));
    ++draws_;
    pixels_ += static_cast<size_t>(w) * static_cast<size_t>(h);
    if (compositor_ && compositor_->collecting()) {
        compositor_->CompositeScaled(best->bitmap, x, y, w, h, snap.tint);
        return true;
    }
    if (SDL_Texture* texture = Texture(*best, snap.tint)) {
        SDL_Rect dst{x, y, w, h};
        SDL_RenderCopy(renderer_, texture, nullptr, &dst);
    }
    return true;
}

void PictureCache::Draw(const std::shared_ptr<const engine::VectorSprite>& sprite, const engine::Affine2& m, engine::Color tint) {
    if (!sprite || sprite->indices.empty()) return;
    Snapped snap;
    if (!Snap(sprite.get(), m, tint, snap)) return;
    Entry* e = Find(snap.key);
    if (!e && Stretched(snap, m)) return;
    if (!e) e = Build(sprite, snap);
    if (e) Blit(*e, m, snap.tint);
}

bool PictureCache::Plan(const std::shared_ptr<const engine::VectorSprite>& sprite, const Snapped& snap, Raster& out) {
    // The bitmap's extent: the transformed vertices plus room for the soft edge.
    float lx = 1e30f, ly = 1e30f, hx = -1e30f, hy = -1e30f;
    for (const auto& v : sprite->vertices) {
        engine::Vec2 p = snap.linear.Apply(v.pos);
        lx = std::min(lx, p.x), ly = std::min(ly, p.y), hx = std::max(hx, p.x), hy = std::max(hy, p.y);
    }
    float x0 = std::floor(lx) - 2, y0 = std::floor(ly) - 2;
    int w = static_cast<int>(std::ceil(hx) - x0) + 2, h = static_cast<int>(std::ceil(hy) - y0) + 2;
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return false;
    out.key = snap.key;
    out.sprite = sprite;
    out.place = snap.linear;
    out.place.tx = -x0;
    out.place.ty = -y0;
    out.width = w;
    out.height = h;
    return true;
}

void PictureCache::Band(Raster& r, int rows) {
    // Band by band: the raster holds four floats a pixel, four times the bitmap, which for a
    // full-screen backdrop was the largest block the program ever held.
    if (r.pixels.empty()) r.pixels.resize(static_cast<size_t>(r.width) * static_cast<size_t>(r.height));
    engine::Rasterizer band(r.width, std::min(rows, r.height - r.row), r.row);
    band.Draw(*r.sprite, r.place, {1, 1, 1, 1});
    engine::Bitmap::Premultiply(band, r.pixels.data() + static_cast<size_t>(r.row) * static_cast<size_t>(r.width));
    r.row += rows;
}

PictureCache::Entry* PictureCache::Finish(Raster r) {
    if (auto it = entries_.find(r.key); it != entries_.end()) return &it->second;
    float originX = r.place.tx, originY = r.place.ty;
    return Store(r.key, engine::Bitmap(r.width, r.height, std::move(r.pixels)), originX, originY, std::move(r.sprite));
}

PictureCache::Entry* PictureCache::Build(const std::shared_ptr<const engine::VectorSprite>& sprite, const Snapped& snap) {
    Raster r;
    auto waiting = std::find_if(ahead_.begin(), ahead_.end(), [&](const Raster& a) { return a.key == snap.key; });
    if (waiting != ahead_.end()) {
        r = std::move(*waiting);
        ahead_.erase(waiting);
    } else {
        if (!Plan(sprite, snap, r)) return nullptr;
        if (Entry* near = Nearest(snap.key, r.bytes())) return near;
    }
    rasterized_ += static_cast<size_t>(r.width) * static_cast<size_t>(r.height - r.row);
    while (!r.done()) Band(r, kBandRows);
    return Finish(std::move(r));
}

void PictureCache::Prepare(const std::shared_ptr<const engine::VectorSprite>& sprite, const engine::Affine2& m) {
    if (!sprite || sprite->indices.empty()) return;
    Snapped snap;
    if (!Snap(sprite.get(), m, {1, 1, 1, 1}, snap) || entries_.count(snap.key)) return;
    if (std::any_of(ahead_.begin(), ahead_.end(), [&](const Raster& a) { return a.key == snap.key; })) return;
    Raster r;
    if (!Plan(sprite, snap, r) || bytes_ + r.bytes() > budget_) return;
    ahead_.push_back(std::move(r));
}

void PictureCache::DrawSurface(SDL_Surface* surface, float unit, const engine::Affine2& m, engine::Color tint) {
    if (!surface || unit <= 0) return;
    Snapped snap;
    if (!Snap(surface, m, tint, snap)) return;
    Entry* e = Find(snap.key);
    if (!e && Stretched(snap, m)) return;
    if (!e) e = Build(surface, unit, snap);
    if (e) Blit(*e, m, snap.tint);
}

PictureCache::Entry* PictureCache::Build(SDL_Surface* surface, float unit, const Snapped& snap) {
    // Picture units to bitmap pixels: the surface's pixel (u, v) sits at ((u - w/2)/unit, (h/2 - v)/unit).
    float sw = static_cast<float>(surface->w), sh = static_cast<float>(surface->h);
    engine::Affine2 fromPixels{1 / unit, 0, 0, -1 / unit, -sw / 2 / unit, sh / 2 / unit};
    engine::Affine2 toBitmap = snap.linear * fromPixels;
    const engine::Vec2 corners[4] = {toBitmap.Apply({0, 0}), toBitmap.Apply({sw, 0}), toBitmap.Apply({sw, sh}),
                                     toBitmap.Apply({0, sh})};
    float lx = 1e30f, ly = 1e30f, hx = -1e30f, hy = -1e30f;
    for (auto& p : corners) lx = std::min(lx, p.x), ly = std::min(ly, p.y), hx = std::max(hx, p.x), hy = std::max(hy, p.y);
    float x0 = std::floor(lx) - 1, y0 = std::floor(ly) - 1;
    int w = static_cast<int>(std::ceil(hx) - x0) + 1, h = static_cast<int>(std::ceil(hy) - y0) + 1;
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return nullptr;
    // Inverse map from bitmap pixel centres to surface pixels, bilinear in premultiplied colour.
    float det = toBitmap.a * toBitmap.d - toBitmap.b * toBitmap.c;
    if (std::fabs(det) < 1e-12f) return nullptr;
    if (Entry* near = Nearest(snap.key, static_cast<size_t>(w) * static_cast<size_t>(h) * 4)) return near;
    rasterized_ += static_cast<size_t>(w) * static_cast<size_t>(h);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!rgba) return nullptr;
    float ia = toBitmap.d / det, ib = -toBitmap.b / det, ic = -toBitmap.c / det, id = toBitmap.a / det;
    std::vector<uint32_t> out(static_cast<size_t>(w) * static_cast<size_t>(h));
    auto texel = [&](int u, int v, float* acc, float weight) {
        if (u < 0 || v < 0 || u >= rgba->w || v >= rgba->h || weight <= 0) return;
        uint32_t p = static_cast<const uint32_t*>(rgba->pixels)[static_cast<size_t>(v) * static_cast<size_t>(rgba->pitch / 4) + static_cast<size_t>(u)];
        float a = static_cast<float>(p >> 24) / 255 * weight;
        acc[0] += static_cast<float>((p >> 16) & 255) / 255 * a;
        acc[1] += static_cast<float>((p >> 8) & 255) / 255 * a;
        acc[2] += static_cast<float>(p & 255) / 255 * a;
        acc[3] += a;
    };
    auto to8 = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float bx = static_cast<float>(x) + 0.5f + x0 - toBitmap.tx, by = static_cast<float>(y) + 0.5f + y0 - toBitmap.ty;
            float u = ia * bx + ic * by - 0.5f, v = ib * bx + id * by - 0.5f;
            int u0 = static_cast<int>(std::floor(u)), v0 = static_cast<int>(std::floor(v));
            float fu = u - static_cast<float>(u0), fv = v - static_cast<float>(v0);
            float acc[4] = {0, 0, 0, 0};
            texel(u0, v0, acc, (1 - fu) * (1 - fv));
            texel(u0 + 1, v0, acc, fu * (1 - fv));
            texel(u0, v0 + 1, acc, (1 - fu) * fv);
            texel(u0 + 1, v0 + 1, acc, fu * fv);
            uint32_t a8 = to8(acc[3]);
            if (a8 == 0) continue;
            uint32_t r8 = std::min(a8, to8(acc[0])), g8 = std::min(a8, to8(acc[1])), b8 = std::min(a8, to8(acc[2]));
            out[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] = a8 << 24 | r8 << 16 | g8 << 8 | b8;
        }
    SDL_FreeSurface(rgba);
    return Store(snap.key, engine::Bitmap(w, h, std::move(out)), -x0, -y0, nullptr);
}
