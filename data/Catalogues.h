#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/DataLevel.h"
#include "data/DataMonter.h"
#include "data/DataPlants.h"
#include "data/DataShop.h"

namespace engine {
class Engine;
class Resources;
}  // namespace engine

// The four catalogues of one content directory, loaded together and checked before use.
class Catalogues {
public:
    // Files relative to content/.
    static constexpr const char* kPlantsFile = "data/plants.json";
    static constexpr const char* kMontersFile = "data/monsters.json";
    static constexpr const char* kLevelsFile = "data/levels.json";
    static constexpr const char* kShopFile = "data/shop.json";

    DataPlants plants;
    DataMonter monters;
    DataLevel levels;
    DataShop shop;

    // Loads and checks all four. On any problem returns null and appends one line per problem
    // ("<file>: <record>: field \"<name>\": <what>").
    static std::unique_ptr<Catalogues> Load(const std::filesystem::path& contentDir, std::vector<std::string>& errors);
    // The same, reading through `files`: the templates it checks stay parsed in its cache.
    static std::unique_ptr<Catalogues> Load(engine::Resources& files, std::vector<std::string>& errors);
    // The same checks, but the records come back as far as they were read even when there are
    // problems: the validator judges the rest of them too.
    static std::unique_ptr<Catalogues> Read(const std::filesystem::path& contentDir, std::vector<std::string>& errors);

    // The catalogues of `engine`'s content, read through its resources at first use (the templates checked
    // then need not be read again when the engine builds them) and kept as long as the engine: an ordering
    // by id made by one reader is seen by every reader in that world, and by no other world. Null
    // (problems logged once) when broken.
    static Catalogues* Shared(engine::Engine& engine);
};
