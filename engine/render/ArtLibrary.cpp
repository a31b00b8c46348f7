#include "engine/render/ArtLibrary.h"

namespace engine {

AssetCache<SkeletonData>& Skeletons() {
    static AssetCache<SkeletonData> cache(&SkeletonData::Parse);
    return cache;
}

AssetCache<VectorSprite>& VectorSprites() {
    static AssetCache<VectorSprite> cache([](nlohmann::json root, const std::string& file, std::vector<std::string>& errors) {
        return VectorSprite::Parse(root, file, errors);
    });
    return cache;
}

}  // namespace engine
