/*
 * Judges catalogue records that have already been read, looking for content that is well formed
 * but breaks the rules of play. CheckCatalogueRules runs one check per file and gives each its own
 * Checker, which gathers error lines and reaches templates and pictures through the shared
 * Resources. A problem does not end a check: it goes on through the remaining records, so one run
 * reports them together. Levels are the one check that needs another catalogue, since spawn
 * entries point into the monsters.
 */
#include "data/CatalogueRules.h"

#include <cstdio>
#include <filesystem>
#include <map>

#include "data/BossKinds.h"
#include "engine/ReferenceCheck.h"
#include "engine/Resources.h"

namespace {

using engine::json;

constexpr int kSkillCount = 7;   // skills 0 to 6 each have an effect in battle
constexpr int kLevelCount = 10;  // the current flow plays levels 1 to 10
// Ends the walk in RootTypes when templates name each other in a circle.
constexpr int kMaxTemplateNesting = 16;

// %g drops trailing zeros: 45.5 prints as 45.5 and 100 as 100, where std::to_string would give
// 100.000000.
std::string Number(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
}

struct Checker {
    engine::Resources& res;
    engine::LoadContext ctx;

    void Error(const std::string& where, const std::string& field, const std::string& what) {
        ctx.Error(where, field, what);
    }

    // The template's JSON, or null after reporting why it cannot be used.
    const json* Template(const engine::TemplateRef& ref, const std::string& where, const std::string& field,
                         bool required = true) {
        // With required = false an empty path is accepted but still gives null, so null alone does
        // not mean that an error was reported.
        if (ref.empty()) {
            if (required) Error(where, field, "empty template path");
            return nullptr;
        }
        std::string err;
        const json* j = res.LoadJson(ref.path(), &err);
        if (!j) Error(where, field, "template \"" + ref.path() + "\": " + err);
        return j;
    }

    // Component types on the root of a template, following a root that is itself a nested template.
    std::vector<std::string> RootTypes(const json* node) {
        std::vector<std::string> types;
        // Each step swaps the node for the template it names. A name that is not a string or does
        // not load makes node null, which ends the loop and gives an empty list.
        for (int depth = 0; node && node->is_object() && depth < kMaxTemplateNesting; ++depth) {
            auto t = node->find("template");
            if (t == node->end()) break;
            node = t->is_string() ? res.LoadJson(t->get<std::string>()) : nullptr;
        }
        if (!node || !node->is_object()) return types;
        if (auto comps = node->find("components"); comps != node->end() && comps->is_array())
            for (auto& c : *comps)
                if (c.is_object() && c.contains("type") && c["type"].is_string()) types.push_back(c["type"]);
        return types;
    }

    void Sprite(const engine::SpriteRef& s, const std::string& where, const std::string& field) {
        if (s.empty()) return;  // no picture is allowed; a missing one would only be logged at run time
        std::string problem = engine::CheckReference(res, engine::FileReference::Kind::Sprite, s.path);
        if (!problem.empty()) Error(where, field, problem);
    }

    void NotNegative(float value, const std::string& where, const std::string& field) {
        if (value < 0) Error(where, field, "must not be negative");
    }

    // Ids run 0, 1, 2 ... without gaps, so that after ordering an id equals its position.
    template <class Record>
    std::vector<bool> Ids(const std::vector<Record>& records, const std::string& key) {
        const int n = static_cast<int>(records.size());
        // The extra kSkillCount places let CheckShop ask for ids 0 to 6 even of a short list:
        // three records give ten places, an empty list seven.
        std::vector<bool> present(records.size() + kSkillCount, false);
        std::map<int, size_t> first;
        for (size_t i = 0; i < records.size(); ++i) {
            int id = records[i].id;
            std::string where = key + "[" + std::to_string(i) + "]";
            // The range test comes first because id indexes present below. Inside the range, n
            // distinct ids must fill 0..n-1, so range and repeat tests together also prove that
            // there are no gaps.
            if (id < 0 || id >= n) {
                Error(where, "id", "id " + std::to_string(id) + " is outside 0.." + std::to_string(n - 1) +
                                       " (ids run 0, 1, 2 ... without gaps)");
                continue;
            }
            // emplace keeps the first position, so with ids 0, 1, 1, 1 both later records are
            // reported as repeating [1].
            if (auto [it, fresh] = first.emplace(id, i); !fresh) {
                Error(where, "id", "id " + std::to_string(id) + " repeats " + key + "[" + std::to_string(it->second) + "]");
                continue;
            }
            present[static_cast<size_t>(id)] = true;
        }
        return present;
    }
};

std::string At(const char* key, size_t i) { return std::string(key) + "[" + std::to_string(i) + "]"; }

void CheckPlants(Checker& ch, const DataPlants& d) {
    if (d.plants.empty()) ch.Error("", "plants", "no plants: the selection would offer nothing to plant");
    ch.Ids(d.plants, "plants");
    for (size_t i = 0; i < d.plants.size(); ++i) {
        const auto& p = d.plants[i];
        std::string w = At("plants", i);
        if (p.health <= 0) ch.Error(w, "health", "must be above 0");
        ch.NotNegative(static_cast<float>(p.damage), w, "damage");
        ch.NotNegative(p.delay, w, "delay");
        ch.NotNegative(static_cast<float>(p.price), w, "price");
        ch.NotNegative(static_cast<float>(p.levelUnlock), w, "levelUnlock");
        ch.Sprite(p.icon, w, "icon");
        ch.Sprite(p.imageInfo, w, "imageInfo");
        ch.Sprite(p.iconLock, w, "iconLock");
        ch.Sprite(p.iconSelected, w, "iconSelected");
        ch.Template(p.plant, w, "plant");
        ch.Template(p.PlantTemp, w, "PlantTemp");
        ch.Template(p.PlantPrefab, w, "PlantPrefab");
    }
}

// Ids are not judged here: levels refer to monsters by position.
void CheckMonters(Checker& ch, const DataMonter& d) {
    if (d.monters.empty()) ch.Error("", "monters", "no monsters: no level could spawn one");
    for (size_t i = 0; i < d.monters.size(); ++i) {
        const auto& m = d.monters[i];
        std::string w = At("monters", i);
        if (m.healthBasic <= 0) ch.Error(w, "healthBasic", "must be above 0");
        ch.NotNegative(static_cast<float>(m.damageBasic), w, "damageBasic");
        ch.NotNegative(m.delayAttack, w, "delayAttack");
        ch.NotNegative(m.speedBasic, w, "speedBasic");
        // The enum can hold any stored number, for example 2, so the value is tested before it
        // decides which kind the prefab needs.
        bool typeOk = m.type == DataMonter::Type::Monter || m.type == DataMonter::Type::Boss;
        if (!typeOk) ch.Error(w, "type", "must be Monter or Boss, found " + std::to_string(static_cast<int>(m.type)));
        const json* t = ch.Template(m.prefab, w, "prefab");
        // Without a template there is no root to look at, and without a known type no kind to
        // compare it with; either way the error is already recorded.
        if (!t || !typeOk) continue;
        auto types = ch.RootTypes(t);
        bool monter = false, boss = false, order = false;
        for (auto& ty : types) {
            monter |= ty == "MonterBase";
            boss |= IsBossKind(ty);
            order |= ty == "BaseOder";
        }
        const std::string& path = m.prefab.path();
        if (m.type == DataMonter::Type::Monter && !monter)
            ch.Error(w, "prefab", "type is Monter but the root of \"" + path + "\" carries no MonterBase");
        if (m.type == DataMonter::Type::Boss && !boss)
            ch.Error(w, "prefab", "type is Boss but the root of \"" + path + "\" carries no boss kind");
        // Monter and Boss alike need this one, so a root with no components at all gives two
        // lines.
        if (!order) ch.Error(w, "prefab", "the root of \"" + path + "\" carries no BaseOder");
    }
}

// monters is null when the monster file was not read as written. Positions then go unjudged, since
// a partial list could make good ones look wrong.
void CheckLevels(Checker& ch, const DataLevel& d, const DataMonter* monters) {
    if (d.levels.size() < static_cast<size_t>(kLevelCount))
        ch.Error("", "levels", "needs at least " + std::to_string(kLevelCount) + " levels, found " +
                                   std::to_string(d.levels.size()));
    for (size_t i = 0; i < d.levels.size(); ++i) {
        const auto& l = d.levels[i];
        std::string w = At("levels", i);
        if (l.NumberRow != 1 && l.NumberRow != 3 && l.NumberRow != 5)
            ch.Error(w, "NumberRow", "must be 1, 3 or 5, found " + std::to_string(l.NumberRow));
        if (l.listSwamp.empty()) ch.Error(w, "listSwamp", "empty spawn list (the level could never be won)");
        for (size_t k = 0; k < l.defaultMonter.size(); ++k)
            ch.Template(l.defaultMonter[k], w, "defaultMonter[" + std::to_string(k) + "]");
        for (size_t k = 0; k < l.listSwamp.size(); ++k) {
            const auto& s = l.listSwamp[k];
            std::string ws = w + ".listSwamp[" + std::to_string(k) + "]";
            ch.NotNegative(s.lastTime, ws, "lastTime");
            // With 12 monsters, positions 0 to 11 pass and 12 is reported. The size becomes an int
            // before 1 is taken off, so an empty list prints 0..-1 instead of a wrapped number.
            if (monters && (s.monterId < 0 || static_cast<size_t>(s.monterId) >= monters->monters.size()))
                ch.Error(ws, "monterId",
                         std::to_string(s.monterId) + " is not a position in monters (0.." +
                             std::to_string(static_cast<int>(monters->monters.size()) - 1) + ")");
        }
        for (size_t k = 0; k < l.bands.size(); ++k) {
            const auto& b = l.bands[k];
            std::string wb = w + ".bands[" + std::to_string(k) + "]";
            if (b.lineup.empty()) ch.Error(wb, "lineup", "names no lineup");
            // Looks back at earlier bands only, so a pair is reported once, at its later band;
            // three bands for one lineup give three lines in all.
            for (size_t j = 0; j < k; ++j)
                if (!b.lineup.empty() && l.bands[j].lineup == b.lineup)
                    ch.Error(wb, "lineup", "\"" + b.lineup + "\" has a band already (bands[" + std::to_string(j) + "])");
            auto percent = [&](float v, const char* field) {
                // Written as a negated range so that a NaN, for which both comparisons are false,
                // is reported too.
                if (!(v >= 0 && v <= 100)) ch.Error(wb, field, "must be 0 to 100 (percent), found " + Number(v));
            };
            percent(b.minWin, "minWin");
            percent(b.maxWin, "maxWin");
            // A band of 60 to 40 passes both percent tests and is caught only here; equal bounds
            // are allowed.
            if (b.minWin > b.maxWin)
                ch.Error(wb, "maxWin", "is below minWin (" + Number(b.maxWin) + " < " + Number(b.minWin) + ")");
        }
    }
}

void CheckShop(Checker& ch, const DataShop& d) {
    auto present = ch.Ids(d.itemsShop, "itemsShop");
    // Ids 0, 1, 1 give one repeat line from Ids and then five lines here, for 2 to 6. Ids from 7
    // on are allowed when the list is long enough to hold them.
    for (int id = 0; id < kSkillCount; ++id)
        if (!present[static_cast<size_t>(id)]) ch.Error("", "itemsShop", "no skill with id " + std::to_string(id));
    for (size_t i = 0; i < d.itemsShop.size(); ++i) {
        const auto& s = d.itemsShop[i];
        std::string w = At("itemsShop", i);
        ch.NotNegative(static_cast<float>(s.gia), w, "gia");
        ch.Sprite(s.icon, w, "icon");
        ch.Template(s.iconDrag, w, "iconDrag");
        // Unlike iconDrag, itemShop may be left empty, but a path that is given must still load.
        ch.Template(s.itemShop, w, "itemShop", false);
    }
}

}  // namespace

void CheckCatalogueRules(const Catalogues& c, const LoadedFiles& ok, engine::Resources& res,
                         std::vector<std::string>& errors) {
    // Each call builds a fresh Checker, so ctx.file and the gathered lines belong to one file;
    // they are appended after whatever errors already holds.
    auto run = [&](bool loaded, const char* file, auto&& check) {
        if (!loaded) return;
        Checker ch{res, {}};
        ch.ctx.file = file;
        check(ch);
        for (auto& e : ch.ctx.errors) errors.push_back(e);
    };
    run(ok.plants, Catalogues::kPlantsFile, [&](Checker& ch) { CheckPlants(ch, c.plants); });
    run(ok.monters, Catalogues::kMontersFile, [&](Checker& ch) { CheckMonters(ch, c.monters); });
    run(ok.levels, Catalogues::kLevelsFile,
        [&](Checker& ch) { CheckLevels(ch, c.levels, ok.monters ? &c.monters : nullptr); });
    run(ok.shop, Catalogues::kShopFile, [&](Checker& ch) { CheckShop(ch, c.shop); });
}
