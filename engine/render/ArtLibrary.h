#pragma once
#include "engine/render/AssetCache.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/vector/VectorSprite.h"

namespace engine {

class Engine;

// A world's caches of skeleton files ("skeletons/<name>") and vector sprite files ("sprites/<name>"),
// kept as long as its engine: what one world parsed or chose not to watch is not another's.
struct ArtLibrary {
    ArtLibrary();
    AssetCache<SkeletonData> skeletons;
    AssetCache<VectorSprite> vectorSprites;
};

AssetCache<SkeletonData>& Skeletons(Engine& engine);
AssetCache<VectorSprite>& VectorSprites(Engine& engine);

}  // namespace engine
