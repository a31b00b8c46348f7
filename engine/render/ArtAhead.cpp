#include "engine/render/ArtAhead.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"

namespace engine {

ArtAhead& ArtAhead::Of(Engine& engine) { return engine.Context<ArtAhead>(); }

void ArtAhead::Add(std::vector<std::string>& list, const std::string& spritePath) {
    if (spritePath.empty() || std::find(list.begin(), list.end(), spritePath) != list.end()) return;
    list.push_back(spritePath);
}

void ArtAhead::Backdrop(const std::string& spritePath) { Add(backdrops_, spritePath); }

void ArtAhead::World(const std::string& spritePath) { Add(world_, spritePath); }

std::vector<std::string> ArtAhead::TakeBackdrops() { return std::exchange(backdrops_, {}); }

std::vector<std::string> ArtAhead::TakeWorld() { return std::exchange(world_, {}); }

}  // namespace engine
