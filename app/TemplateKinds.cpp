#include "app/TemplateKinds.h"

#include <functional>

#include "battle/ItemDrag.h"
#include "battle/SkillItemDrag.h"
#include "lane/BaseOder.h"
#include "data/Catalogues.h"
#include "engine/ComponentNeeds.h"
#include "engine/Engine.h"
#include "engine/ObjectLoader.h"
#include "engine/Resources.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "monsters/Boss.h"
#include "monsters/MonterBase.h"
#include "monsters/MonterHealth.h"
#include "monsters/Movement.h"
#include "plants/BasePlant.h"
#include "plants/HealPlants.h"

namespace {

constexpr size_t kMonsterAnimations = 4;  // idle, attack, walk, death

// What a root lacks, or empty. Looked at on the built template, so a nested root counts too.
using Need = std::function<std::string(engine::Object& root)>;

struct Kinds {
    engine::Engine& engine;
    std::vector<std::string>& problems;

    // Builds `ref` and reports, on `file`/`where`/`field`, what `need` finds missing. A template that
    // does not build is reported where the templates are checked, not here again.
    void Check(const engine::TemplateRef& ref, const std::string& file, const std::string& where,
               const std::string& field, const Need& need) {
        if (ref.empty() || !engine.resources().RegularFile(ref.path() + ".json")) return;
        std::string lacking;
        engine::ObjectLoader::CheckTemplate(engine, ref.path(), [&](engine::Object& root) { lacking = need(root); });
        engine.Step(0);
        if (!lacking.empty())
            problems.push_back(file + ": " + where + ": field \"" + field + "\": template \"" + ref.path() + "\" " +
                               lacking);
    }
};

template <class T>
bool Has(engine::Object& root) {
    return root.GetComponent<T>() != nullptr;
}

std::string Plant(engine::Object& root) {
    auto* plant = root.GetComponent<BasePlant>();
    std::string lacking;
    if (!plant) lacking += ", a plant kind";
    if (!Has<HealPlants>(root)) lacking += ", HealPlants";
    if (!Has<BaseOder>(root)) lacking += ", BaseOder";
    // The plant's own templates are stated by its kind and checked on its file.
    return lacking.empty() ? std::string() : "lacks on its root: " + lacking.substr(2);
}

// What a boss template lacks of what its kind uses; the fire ball and the weapons' hits are checked on
// the boss's own file. The battle says the same when it meets them.
std::string BossNeeds(engine::Object& root, Boss& boss) {
    std::string lacking;
    if (!Has<MonterHealth>(root)) lacking += ", MonterHealth";
    if (!Has<Movement>(root)) lacking += ", Movement";
    if (const char* what = boss.SecondAttack(); what && (boss.attackAnims.size() < 2 || boss.attackAnims[1].empty()))
        lacking += std::string(", attackAnims[1] for ") + what;
    // The fire ball, the fire rain and the weapons' hits are stated by their users, checked on the file.
    return lacking.empty() ? lacking : "lacks " + lacking.substr(2);
}

std::string At(const char* list, size_t i) { return std::string(list) + "[" + std::to_string(i) + "]"; }

}  // namespace

void CheckTemplateKinds(engine::Engine& engine, const Catalogues& c, std::vector<std::string>& problems) {
    Kinds kinds{engine, problems};
    for (size_t i = 0; i < c.plants.plants.size(); ++i) {
        const auto& p = c.plants.plants[i];
        const std::string w = At("plants", i);
        kinds.Check(p.plant, Catalogues::kPlantsFile, w, "plant", [](engine::Object& r) {
            std::string lacking;
            if (!Has<ItemDrag>(r)) lacking += ", ItemDrag on its root";
            if (!r.GetComponentInChildren<engine::SkeletonAnimation>(true)) lacking += ", a SkeletonAnimation";
            if (!Has<engine::Collider2D>(r)) lacking += ", a collider on its root";
            return lacking.empty() ? lacking : "lacks " + lacking.substr(2) + " (a card's drag figure)";
        });
        kinds.Check(p.PlantTemp, Catalogues::kPlantsFile, w, "PlantTemp", [](engine::Object& r) {
            return Has<BaseOder>(r) ? std::string() : "carries no BaseOder on its root (a card's ghost)";
        });
        kinds.Check(p.PlantPrefab, Catalogues::kPlantsFile, w, "PlantPrefab", Plant);
    }
    for (size_t i = 0; i < c.shop.itemsShop.size(); ++i)
        kinds.Check(c.shop.itemsShop[i].iconDrag, Catalogues::kShopFile, At("itemsShop", i), "iconDrag",
                    [](engine::Object& r) {
                        auto* collider = r.GetComponent<engine::Collider2D>();
                        if (!collider || !collider->isTrigger)
                            return std::string("carries no trigger collider on its root (a skill's drag figure)");
                        return Has<SkillItemDrag>(r) ? std::string()
                                                     : "carries no SkillItemDrag on its root (a skill's drag figure)";
                    });
    for (size_t i = 0; i < c.monters.monters.size(); ++i) {
        kinds.Check(c.monters.monters[i].prefab, Catalogues::kMontersFile, At("monters", i), "prefab",
                    [&](engine::Object& r) {
                        if (auto* boss = r.GetComponent<Boss>()) return BossNeeds(r, *boss);
                        auto* m = r.GetComponent<MonterBase>();
                        if (!m) return std::string();  // the kind of the root is the catalogue rules' to judge
                        size_t named = 0;
                        for (auto& a : m->animState) named += !a.empty();
                        if (m->animState.size() >= kMonsterAnimations && named == m->animState.size()) return std::string();
                        return "needs the names of " + std::to_string(kMonsterAnimations) +
                               " animations in MonterBase.animState (idle, attack, walk, death), found " +
                               std::to_string(named);
                    });
    }
}

void CheckStatedNeeds(engine::Engine& engine, engine::Object& root, const std::string& file,
                      std::vector<std::string>& problems) {
    std::vector<engine::Object*> objects{&root};
    for (size_t i = 0; i < objects.size(); ++i)
        for (engine::Transform* child : objects[i]->transform.children()) objects.push_back(&child->object());
    for (engine::Object* o : objects)
        for (const auto& component : o->components()) {
            const engine::ComponentNeeds needs = engine::ComponentNeeds::Of(*component);
            for (const auto& need : needs.templates()) {
                const std::string at = file + ": " + o->name + ": field \"" + need.field + "\": ";
                if (need.path.empty()) {
                    problems.push_back(at + "names no template, but " + component->TypeName() + " makes " + need.role +
                                       " from it");
                    continue;
                }
                if (!engine.resources().RegularFile(need.path + ".json")) continue;
                std::string lacking;
                engine::ObjectLoader::CheckTemplate(engine, need.path, [&](engine::Object& made) {
                    lacking = engine::ComponentNeeds::Lacking(made, need);
                });
                engine.Step(0);
                if (!lacking.empty())
                    problems.push_back(at + "template \"" + need.path + "\" lacks " + lacking + " on its root (" +
                                       need.role + ")");
            }
        }
}
