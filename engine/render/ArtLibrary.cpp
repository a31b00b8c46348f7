/*
 * Pairs each cache with the parser for its files and reaches both through the engine's context.
 */
#include "engine/render/ArtLibrary.h"

#include "engine/Engine.h"

namespace engine {

ArtLibrary::ArtLibrary()
    : skeletons(&SkeletonData::Parse),
      vectorSprites([](nlohmann::json root, const std::string& file, std::vector<std::string>& errors) {
          // The capture-free lambda converts to the cache's plain function pointer type, Parser.
          return VectorSprite::Parse(root, file, errors);
      }) {}

AssetCache<SkeletonData>& Skeletons(Engine& engine) { return engine.Context<ArtLibrary>().skeletons; }

AssetCache<VectorSprite>& VectorSprites(Engine& engine) { return engine.Context<ArtLibrary>().vectorSprites; }

}  // namespace engine
