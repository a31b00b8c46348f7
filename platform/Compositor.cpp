/*
 * Builds a frame in locked texture memory and copies it to the renderer in one go. Begin locks the
 * texture and paints the background, the composite calls write into its pixels, and End unlocks it
 * and sends it. The composite calls need a Begin that succeeded, as collecting() reports, because
 * outside that span frame_ is null.
 */
#include "platform/Compositor.h"

#include <algorithm>
#include <cmath>

Compositor::Compositor(SDL_Renderer* renderer, int width, int height)
    : renderer_(renderer), w_(width), h_(height) {
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, w_, h_);
    if (texture_) SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
}

Compositor::~Compositor() {
    if (texture_) SDL_DestroyTexture(texture_);
}

void Compositor::Begin(engine::Color bg) {
    if (!texture_) return;
    auto to8 = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) return;
    frame_ = static_cast<uint32_t*>(pixels);
    // SDL gives the row length in bytes, and it may exceed the width, so rows are stepped by this
    // and not by w_.
    pitch_ = pitch / 4;
    uint32_t fill = 0xff000000u | to8(bg.r) << 16 | to8(bg.g) << 8 | to8(bg.b);
    for (int y = 0; y < h_; ++y) std::fill_n(frame_ + static_cast<size_t>(y) * static_cast<size_t>(pitch_), w_, fill);
    collecting_ = true;
}

void Compositor::Composite(const engine::Bitmap& bitmap, int x, int y, engine::Color tint) {
    bitmap.CompositeOnto(frame_, w_, h_, pitch_, x, y, tint);
}

void Compositor::CompositeScaled(const engine::Bitmap& bitmap, int x, int y, int w, int h, engine::Color tint) {
    bitmap.CompositeScaledOnto(frame_, w_, h_, pitch_, x, y, w, h, tint);
}

void Compositor::End() {
    if (!collecting_) return;
    collecting_ = false;
    SDL_UnlockTexture(texture_);
    frame_ = nullptr;
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
}
