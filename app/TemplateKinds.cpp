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
#include "plants/BasePlant.h"

namespace {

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

// Whatever the plant kind needs beside it is its own statement, checked on its file.
std::string Plant(engine::Object& root) {
    return Has<BasePlant>(root) ? std::string() : "lacks on its root: a plant kind";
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
}

void CheckStatedNeeds(engine::Engine& engine, engine::Object& root, const std::string& file,
                      std::vector<std::string>& problems) {
    std::vector<engine::Object*> objects{&root};
    for (size_t i = 0; i < objects.size(); ++i)
        for (engine::Transform* child : objects[i]->transform.children()) objects.push_back(&child->object());
    for (engine::Object* o : objects)
        for (const auto& component : o->components()) {
            const std::string at = file + ": " + o->name + ": ";
            for (const std::string& problem : engine::ComponentNeeds::OwnProblems(*component))
                problems.push_back(at + problem);
            const engine::ComponentNeeds needs = engine::ComponentNeeds::Of(*component);
            for (const auto& need : needs.templates()) {
                if (need.path.empty() || !engine.resources().RegularFile(need.path + ".json")) continue;
                std::string problem;
                engine::ObjectLoader::CheckTemplate(engine, need.path, [&](engine::Object& made) {
                    problem = engine::ComponentNeeds::MadeProblem(need, made);
                });
                engine.Step(0);
                if (!problem.empty()) problems.push_back(at + problem);
            }
        }
}
