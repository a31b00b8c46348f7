/*
 * Reads the plant, monster, level and shop files of one content directory into a single object,
 * then checks them against the catalogue rules. Every entry point ends in ReadAll, which returns
 * an object whatever went wrong. Load turns that into null when problem lines were added, while
 * Read hands it over as it is. Shared keeps one result per engine in the engine's context.
 */
#include "data/Catalogues.h"

#include <functional>
#include <initializer_list>

#include "data/CatalogueRules.h"
#include "data/RecordFile.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace {

using engine::json;

// Passed to RecordFile::Load as its `nested` check, because the required keys given there cover
// only the level record itself, not its spawn entries.
void CheckSwamps(const json& level, const std::string& where, engine::LoadContext& ctx) {
    auto it = level.find("listSwamp");
    if (it == level.end() || !it->is_array()) return;
    for (size_t i = 0; i < it->size(); ++i)
        if ((*it)[i].is_object())
            RecordFile::RequireKeys((*it)[i], {"monterId", "lastTime"}, ctx, where + ".listSwamp[" + std::to_string(i) + "]");
}

}  // namespace

std::unique_ptr<Catalogues> Catalogues::Load(const std::filesystem::path& contentDir, std::vector<std::string>& errors) {
    engine::Resources res(contentDir);
    return Load(res, errors);
}

namespace {

std::unique_ptr<Catalogues> ReadAll(engine::Resources& res, std::vector<std::string>& errors) {
    auto c = std::make_unique<Catalogues>();
    LoadedFiles ok;
    ok.plants = RecordFile::Load(res, Catalogues::kPlantsFile, "plants", c->plants.plants,
                         {"id", "health", "damage", "delay", "price", "plant", "PlantTemp", "PlantPrefab"}, errors);
    ok.monters = RecordFile::Load(res, Catalogues::kMontersFile, "monters", c->monters.monters,
                          {"id", "type", "healthBasic", "damageBasic", "delayAttack", "speedBasic", "prefab"}, errors);
    ok.levels = RecordFile::Load(res, Catalogues::kLevelsFile, "levels", c->levels.levels, {"id", "NumberRow", "listSwamp"}, errors,
                         CheckSwamps);
    ok.shop = RecordFile::Load(res, Catalogues::kShopFile, "itemsShop", c->shop.itemsShop, {"id", "iconDrag"}, errors);
    // Runs even when a file failed; the flags say which lists may be judged.
    CheckCatalogueRules(*c, ok, res, errors);
    return c;
}

}  // namespace

std::unique_ptr<Catalogues> Catalogues::Load(engine::Resources& res, std::vector<std::string>& errors) {
    // The caller's list may already hold lines, so growth decides, not emptiness: 2 lines before
    // and 2 after is a success, 3 after gives null. An unknown key adds a line too, so it also
    // rejects.
    size_t before = errors.size();
    auto c = ReadAll(res, errors);
    if (errors.size() != before) return nullptr;
    return c;
}

std::unique_ptr<Catalogues> Catalogues::Read(const std::filesystem::path& contentDir, std::vector<std::string>& errors) {
    engine::Resources res(contentDir);
    return ReadAll(res, errors);
}

namespace {
// What an engine loaded; `loaded` tells a broken content (null, already logged) from one not read yet.
struct EngineCatalogues {
    bool loaded = false;
    std::unique_ptr<Catalogues> catalogues;
};
}  // namespace

Catalogues* Catalogues::Shared(engine::Engine& engine) {
    auto& mine = engine.Context<EngineCatalogues>();
    if (mine.loaded) return mine.catalogues.get();
    // Set before loading, so broken content is read and logged once and later calls just return
    // null.
    mine.loaded = true;
    std::vector<std::string> errors;
    mine.catalogues = Load(engine.resources(), errors);
    for (auto& e : errors) engine::LogWarning(e);
    if (!mine.catalogues)
        engine::LogError("content rejected: " + std::to_string(errors.size()) + " problem(s) in " +
                         engine.resources().root().string());
    return mine.catalogues.get();
}
