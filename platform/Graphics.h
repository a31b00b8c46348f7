#pragma once
#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Resources.h"
#include "engine/render/Affine2.h"
#include "engine/render/AssetCache.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/vector/VectorSprite.h"
#include "platform/Fonts.h"
#include "platform/TextRenderer.h"
#include "platform/Compositor.h"
#include "platform/PictureCache.h"

namespace engine {
class Engine;
}

// Drawing on the SDL renderer for the world and the interface: vector and PNG pictures through any
// local-to-screen map, tinted; text. Coordinates are logical screen pixels (y down). Pictures come from
// the content of `engine`, vector ones through its cache.
class Graphics {
public:
    Graphics(SDL_Renderer* renderer, engine::Engine& engine);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    // PNG pictures map this many pixels to one world unit, centred on their object.
    static constexpr float kPngPixelsPerUnit = 100;

    SDL_Renderer* sdl() const { return renderer_; }
    engine::Resources& resources() const { return resources_; }
    Fonts& fonts() { return fonts_; }
    TextRenderer& text() { return text_; }

    void DrawVector(const std::shared_ptr<const engine::VectorSprite>& sprite, const engine::Affine2& toScreen, engine::Color tint);
    PictureCache& pictureCache() { return cache_; }
    // A soft round dot of diameter 1 (particles).
    const std::shared_ptr<const engine::VectorSprite>& softDot() const { return softDot_; }

    // The world is drawn between these: on the software renderer into an in-memory frame.
    void BeginWorld(engine::Color background);
    bool compositing() const { return compositor_ != nullptr; }
    void EndWorld();
    // A picture by resource path: "sprites/<name>" (vector) or "<path>.png".
    void DrawSprite(std::string_view path, const engine::Affine2& toScreen, engine::Color tint);
    // Every slot's attachment of a posed skeleton, in slot order; `toScreen` maps skeleton units.
    void DrawSkeleton(const engine::Skeleton& pose, const engine::Affine2& toScreen, engine::Color tint);
    // The picture's frame in its own units; false (and one log line) when it cannot be loaded.
    bool SpriteBounds(std::string_view path, engine::Vec2& min, engine::Vec2& max);
    // A picture stretched over a screen rectangle (its frame fills the rectangle).
    void DrawSpriteInRect(std::string_view path, SDL_FRect rect, engine::Color tint);
    // A vector picture that will be drawn so, made ready over the next frames (see PictureCache::Prepare).
    void PrepareSprite(std::string_view path, const engine::Affine2& toScreen);
    void PrepareSpriteInRect(std::string_view path, SDL_FRect rect);
    void FillRect(SDL_FRect rect, engine::Color color);
    void DrawText(std::string_view text, SDL_FRect box, const TextStyle& style) { text_.Draw(text, box, style); }

    // A PNG as a surface; null (logged once) when missing or unreadable.
    SDL_Surface* Picture(std::string_view path);
    // Vector picture of "sprites/<name>"; null (logged once) when broken.
    std::shared_ptr<const engine::VectorSprite> Vector(std::string_view path);

private:
    static bool IsPng(std::string_view path);
    // The map that stretches the picture's frame over `rect`; false when it has no frame.
    bool RectMap(std::string_view path, SDL_FRect rect, engine::Affine2& out);

    SDL_Renderer* renderer_;
    engine::Resources& resources_;
    engine::AssetCache<engine::VectorSprite>& vectorSprites_;
    Fonts fonts_;
    TextRenderer text_;
    PictureCache cache_;
    std::unique_ptr<Compositor> compositor_;
    std::shared_ptr<const engine::VectorSprite> softDot_;
    std::map<std::string, SDL_Surface*, std::less<>> pngs_;
};
