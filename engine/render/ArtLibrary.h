#pragma once
#include "engine/render/AssetCache.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/vector/VectorSprite.h"

namespace engine {

// The process's caches of skeleton files ("skeletons/<name>") and vector sprite files ("sprites/<name>").
AssetCache<SkeletonData>& Skeletons();
AssetCache<VectorSprite>& VectorSprites();

}  // namespace engine
