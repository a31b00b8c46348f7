#include "engine/render/ArtLibrary.h"

namespace engine {

AssetCache<SkeletonData>& Skeletons() {
    static AssetCache<SkeletonData> cache(&SkeletonData::Parse);
    return cache;
}

AssetCache<VectorSprite>& VectorSprites() {
    static AssetCache<VectorSprite> cache(&VectorSprite::Parse);
    return cache;
}

}  // namespace engine
