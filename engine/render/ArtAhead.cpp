#include "engine/render/ArtAhead.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"

namespace engine {

ArtAhead& ArtAhead::Of(Engine& engine) { return engine.Context<ArtAhead>(); }

void ArtAhead::Backdrop(const std::string& spritePath) {
    if (spritePath.empty() || std::find(backdrops_.begin(), backdrops_.end(), spritePath) != backdrops_.end()) return;
    backdrops_.push_back(spritePath);
}

std::vector<std::string> ArtAhead::Take() { return std::exchange(backdrops_, {}); }

}  // namespace engine
