/*
 * Keeps two duplicate-free waiting lists per engine, which naming fills and taking empties.
 */
#include "engine/render/ArtAhead.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"

namespace engine {

ArtAhead& ArtAhead::Of(Engine& engine) { return engine.Context<ArtAhead>(); }

void ArtAhead::NameBackdrop(const std::string& spritePath, Vec2 size) {
    Backdrop b{spritePath, size};
    // Equality includes the size, so one sprite at two sizes waits twice; an empty path is
    // ignored.
    if (!spritePath.empty() && std::find(backdrops_.begin(), backdrops_.end(), b) == backdrops_.end()) backdrops_.push_back(b);
}

void ArtAhead::NameWorld(const std::string& spritePath) {
    if (!spritePath.empty() && std::find(world_.begin(), world_.end(), spritePath) == world_.end()) world_.push_back(spritePath);
}

// Leaves an empty list behind, so a picture already taken can be named again.
std::vector<ArtAhead::Backdrop> ArtAhead::TakeBackdrops() { return std::exchange(backdrops_, {}); }

std::vector<std::string> ArtAhead::TakeWorld() { return std::exchange(world_, {}); }

}  // namespace engine
