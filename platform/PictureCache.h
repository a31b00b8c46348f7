#pragma once
#include <SDL.h>

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "engine/render/Affine2.h"
#include "engine/vector/Bitmap.h"
#include "engine/vector/VectorSprite.h"

class Compositor;

// Pictures drawn from bitmaps made once per (picture, rotation, scale): a vector picture is rasterized,
// a PNG resampled. Each draw is then one unscaled copy, which every SDL back end does fast, or a
// composite into the software frame (SDL's own triangle filling and tinted copies are far too slow to
// run every frame on the software renderer); the tint is applied as the bitmap is copied, so fades and
// flashes need no bitmaps of their own. Rotations snap to whole degrees, scales to steps of about 2%,
// positions to whole pixels. The bitmaps stay within a memory budget: once it is full, a picture
// reuses the nearest cached rotation and scale whose farthest pixel lands within a pixel of the exact
// one, and only when there is none do the least recently used bitmaps go for a new one. A large picture
// changing size (a backdrop zooming away) is stretched from the size it has, not rasterized each frame.
// A large picture that a coming screen will show can be prepared: rasterized a few rows a frame before
// its first draw, with the same pixels.
class PictureCache {
public:
    static constexpr size_t kDefaultBudget = 128u << 20;

    explicit PictureCache(SDL_Renderer* renderer, size_t budget = kDefaultBudget) : renderer_(renderer), budget_(budget) {}
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // Called once a frame, before its first picture.
    void NextFrame();
    // With a compositor that is collecting a frame, pictures go there; otherwise to the renderer.
    void SetCompositor(Compositor* compositor) { compositor_ = compositor; }

    void Draw(const std::shared_ptr<const engine::VectorSprite>& sprite, const engine::Affine2& m, engine::Color tint);
    // While on, pictures are a moving figure's parts, which change size as it moves, every frame: they
    // get their own bitmap at each size whatever the frame has rasterized, as they always have.
    void DrawingFigure(bool on) { figure_ = on; }
    // Rasterizes a vector picture ahead of its first draw through `m`, a few rows at each
    // NextFrame, under the key that draw will look it up by; a draw that comes first finishes it at
    // once. Nothing is prepared that would not fit the budget as it stands.
    void Prepare(const std::shared_ptr<const engine::VectorSprite>& sprite, const engine::Affine2& m);
    // Pictures being prepared.
    size_t preparing() const { return ahead_.size(); }
    // A PNG surface (straight alpha, any format) whose centre is the picture's origin and whose
    // pixels are `unit` pixels per picture unit.
    void DrawSurface(SDL_Surface* surface, float unit, const engine::Affine2& m, engine::Color tint);

    size_t bytes() const { return bytes_; }
    size_t budget() const { return budget_; }
    size_t entries() const { return entries_.size(); }
    // Bitmaps made, and draws served by a neighbouring rotation or scale, since the cache began.
    size_t built() const { return built_; }
    size_t reused() const { return reused_; }
    // Copies and their visible pixels since the last call.
    std::pair<size_t, size_t> TakeDrawCounts() { return {std::exchange(draws_, 0), std::exchange(pixels_, 0)}; }

private:
    // (source, degrees, scale x step, scale y step, shear step)
    using Key = std::tuple<const void*, int, int, int, int>;
    struct Entry {
        engine::Bitmap bitmap;           // let go once the texture holds the picture
        SDL_Texture* texture = nullptr;  // made on first draw through the renderer
        int width = 0, height = 0;
        size_t visible = 0;
        float originX = 0, originY = 0;  // the picture's origin inside the bitmap, pixels
        float reach = 0;                 // the farthest bitmap corner from the origin, pixels
        size_t bytes = 0;
        std::shared_ptr<const void> keep;
        std::list<Key>::iterator age;
    };
    struct Snapped {
        Key key;
        engine::Affine2 linear;  // the snapped linear part
        engine::Color tint;
    };
    // A vector picture's bitmap, rasterized band by band.
    struct Raster {
        Key key;
        std::shared_ptr<const engine::VectorSprite> sprite;
        engine::Affine2 place;  // picture units to bitmap pixels
        int width = 0, height = 0;
        int row = 0;  // the first row not rasterized yet
        std::vector<uint32_t> pixels;
        size_t bytes() const { return static_cast<size_t>(width) * static_cast<size_t>(height) * 4; }
        bool done() const { return row >= height; }
    };
    static bool Snap(const void* source, const engine::Affine2& m, engine::Color tint, Snapped& out);
    // The bitmap's extent for `snap`; false when it is empty or too large.
    static bool Plan(const std::shared_ptr<const engine::VectorSprite>& sprite, const Snapped& snap, Raster& out);
    static void Band(Raster& raster, int rows);
    Entry* Finish(Raster raster);
    Entry* Find(const Key& key);
    // The entry can be drawn now: compositing needs its bitmap, which a texture may have replaced.
    bool Usable(const Entry& e) const;
    void Drop(std::map<Key, Entry>::iterator it);
    Entry* Build(const std::shared_ptr<const engine::VectorSprite>& sprite, const Snapped& snap);
    Entry* Build(SDL_Surface* surface, float unit, const Snapped& snap);
    // A cached neighbour of `key` within a pixel of it, when the budget leaves no room for a new bitmap.
    Entry* Nearest(const Key& key, size_t wanted);
    // A large picture between sizes (a zoom) is drawn stretched from its nearest cached size, and
    // rasterized at a size only once it is asked for that size two frames running; so is any picture
    // with a cached size once the frame has rasterized its share; true when drawn.
    bool Stretched(const Snapped& snap, const engine::Affine2& m);
    Entry* Store(const Key& key, engine::Bitmap bitmap, float originX, float originY, std::shared_ptr<const void> keep);
    // Drops least recently used bitmaps until `more` bytes fit the budget.
    void MakeRoom(size_t more);
    void Blit(Entry& e, const engine::Affine2& m, engine::Color tint);
    // The entry's texture for the renderer, made on first use; null when it cannot be made.
    SDL_Texture* Texture(Entry& e, engine::Color tint);

    SDL_Renderer* renderer_;
    size_t budget_;
    Compositor* compositor_ = nullptr;
    std::map<Key, Entry> entries_;
    std::list<Key> ages_;  // least recently used first
    std::vector<Raster> ahead_;  // prepared in order, the first one a band a frame
    std::set<Key> askedNow_, askedBefore_;  // large pictures drawn stretched this frame and the one before
    size_t bytes_ = 0, built_ = 0, reused_ = 0, draws_ = 0, pixels_ = 0;
    size_t rasterized_ = 0;  // pixels rasterized for this frame's draws
    bool figure_ = false;
};
