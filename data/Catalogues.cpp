#include "data/Catalogues.h"

#include <functional>
#include <initializer_list>

#include "data/CatalogueRules.h"
#include "engine/Engine.h"
#include "engine/JsonReader.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace {

using engine::json;

void RequireKeys(const json& node, std::initializer_list<const char*> keys, engine::LoadContext& ctx,
                 const std::string& where) {
    for (const char* k : keys)
        if (!node.contains(k)) ctx.Error(where, k, "missing");
}

// Reads one catalogue file {"<key>": [records...]} into `records`. Every record is checked for the
// keys it must carry and for unknown ones; `nested` adds checks of a record's inner lists.
template <class Record>
bool LoadFile(engine::Resources& res, const char* file, const char* key, std::vector<Record>& records,
              std::initializer_list<const char*> required, std::vector<std::string>& errors,
              const std::function<void(const json&, const std::string&, engine::LoadContext&)>& nested = {}) {
    engine::LoadContext ctx;
    ctx.file = file;
    auto text = res.LoadText(file);
    if (!text) {
        errors.push_back(std::string(file) + ": missing");
        return false;
    }
    json doc;
    try {
        // The library reads what the quick reader leaves, and words the error when there is one.
        if (!engine::JsonReader::TryParse(*text, doc)) doc = json::parse(*text);
    } catch (const json::exception& e) {
        // The library's message names line and column; its "[json.exception...]" prefix helps nobody.
        std::string what = e.what();
        if (auto close = what.find("] "); what.rfind("[json.exception", 0) == 0 && close != std::string::npos)
            what = what.substr(close + 2);
        errors.push_back(std::string(file) + ": not valid JSON: " + what);
        return false;
    }
    if (!doc.is_object()) {
        ctx.Error("", "", std::string("expected an object {\"") + key + "\": [...]}");
    } else {
        for (auto& [k, v] : doc.items())
            if (k != key) {
                ctx.Error("", k, "unknown field");
                ++ctx.unknownFields;
            }
        auto it = doc.find(key);
        if (it == doc.end()) {
            ctx.Error("", key, "missing");
        } else if (!it->is_array()) {
            ctx.Error("", key, std::string("expected a list, found ") + it->type_name());
        } else {
            records.assign(it->size(), Record{});
            for (size_t i = 0; i < it->size(); ++i) {
                json& node = (*it)[i];
                std::string where = std::string(key) + "[" + std::to_string(i) + "]";
                if (!node.is_object()) {
                    ctx.Error(where, "", std::string("expected an object, found ") + node.type_name());
                    continue;
                }
                RequireKeys(node, required, ctx, where);
                engine::FieldVisitor v(engine::FieldVisitor::Mode::Load, node, &ctx, where);
                records[i].Fields(v);
                v.CheckUnknown();
                if (nested) nested(node, where, ctx);
            }
        }
    }
    for (auto& e : ctx.errors) errors.push_back(e);
    // The rules still judge records that only carry an unknown key: their values are as written.
    return ctx.errors.size() == ctx.unknownFields;
}

void CheckSwamps(const json& level, const std::string& where, engine::LoadContext& ctx) {
    auto it = level.find("listSwamp");
    if (it == level.end() || !it->is_array()) return;
    for (size_t i = 0; i < it->size(); ++i)
        if ((*it)[i].is_object())
            RequireKeys((*it)[i], {"monterId", "lastTime"}, ctx, where + ".listSwamp[" + std::to_string(i) + "]");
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
    ok.plants = LoadFile(res, Catalogues::kPlantsFile, "plants", c->plants.plants,
                         {"id", "health", "damage", "delay", "price", "plant", "PlantTemp", "PlantPrefab"}, errors);
    ok.monters = LoadFile(res, Catalogues::kMontersFile, "monters", c->monters.monters,
                          {"id", "type", "healthBasic", "damageBasic", "delayAttack", "speedBasic", "prefab"}, errors);
    ok.levels = LoadFile(res, Catalogues::kLevelsFile, "levels", c->levels.levels, {"id", "NumberRow", "listSwamp"}, errors,
                         CheckSwamps);
    ok.shop = LoadFile(res, Catalogues::kShopFile, "itemsShop", c->shop.itemsShop, {"id", "iconDrag"}, errors);
    CheckCatalogueRules(*c, ok, res, errors);
    return c;
}

}  // namespace

std::unique_ptr<Catalogues> Catalogues::Load(engine::Resources& res, std::vector<std::string>& errors) {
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
    mine.loaded = true;
    std::vector<std::string> errors;
    mine.catalogues = Load(engine.resources(), errors);
    for (auto& e : errors) engine::LogWarning(e);
    if (!mine.catalogues)
        engine::LogError("content rejected: " + std::to_string(errors.size()) + " problem(s) in " +
                         engine.resources().root().string());
    return mine.catalogues.get();
}
