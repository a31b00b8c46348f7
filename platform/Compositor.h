#pragma once
#include <SDL.h>

#include <cstdint>

#include "engine/Math.h"
#include "engine/vector/Bitmap.h"

// The world layer on the software renderer: pictures are composited into a frame in memory and the
// frame goes to the renderer as one texture, which beats SDL's software blending by a wide margin.
class Compositor {
public:
    Compositor(SDL_Renderer* renderer, int width, int height);
    ~Compositor();
    Compositor(const Compositor&) = delete;
    Compositor& operator=(const Compositor&) = delete;

    void Begin(engine::Color background);
    bool collecting() const { return collecting_; }
    void Composite(const engine::Bitmap& bitmap, int x, int y, engine::Color tint);
    // The bitmap stretched over the rectangle (x, y, w, h).
    void CompositeScaled(const engine::Bitmap& bitmap, int x, int y, int w, int h, engine::Color tint);
    // Sends the frame to the renderer, covering the logical canvas.
    void End();

private:
    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    int w_, h_;
    uint32_t* frame_ = nullptr;  // the locked texture's pixels while collecting
    int pitch_ = 0;              // in pixels
    bool collecting_ = false;
};
