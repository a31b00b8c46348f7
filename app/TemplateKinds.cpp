/*
 * Checks that a template named by other content carries what its user reaches for, by building the
 * template and putting the result to ComponentNeeds. CheckTemplateKinds takes the needs from plant
 * and shop records, CheckStatedNeeds from the components of a tree that is already built; both
 * hand them to CheckTemplates with the prefix their problem lines start with.
 */
#include "app/TemplateKinds.h"

#include "battle/GamePlantItem.h"
#include "battle/SkillItem.h"
#include "data/Catalogues.h"
#include "engine/ComponentNeeds.h"
#include "engine/Engine.h"
#include "engine/ObjectLoader.h"
#include "engine/Resources.h"

namespace {

// Makes each template `needs` names and appends, after `at`, what it lacks. A template left unnamed or
// naming no file is the reference check's to report, not this one's.
void CheckTemplates(engine::Engine& engine, const engine::ComponentNeeds& needs, const std::string& at,
                    std::vector<std::string>& problems) {
    for (const auto& need : needs.templates()) {
        if (need.path.empty() || !engine.resources().RegularFile(need.path + ".json")) continue;
        // The verdict is taken as text inside the callback, while the made object exists; after
        // the step below the tree may be gone.
        std::string problem;
        engine::ObjectLoader::CheckTemplate(engine, need.path, [&](engine::Object& made) {
            problem = engine::ComponentNeeds::MadeProblem(need, made);
        });
        engine.Step(0);
        if (!problem.empty()) problems.push_back(at + problem);
    }
}

std::string At(const std::string& file, const char* list, size_t i) {
    return file + ": " + list + "[" + std::to_string(i) + "]: ";
}

}  // namespace

void CheckTemplateKinds(engine::Engine& engine, const Catalogues& c, std::vector<std::string>& problems) {
    for (size_t i = 0; i < c.plants.plants.size(); ++i)
        CheckTemplates(engine, GamePlantItem::RecordNeeds(c.plants.plants[i]), At(Catalogues::kPlantsFile, "plants", i),
                       problems);
    for (size_t i = 0; i < c.shop.itemsShop.size(); ++i)
        CheckTemplates(engine, SkillItem::RecordNeeds(c.shop.itemsShop[i]), At(Catalogues::kShopFile, "itemsShop", i),
                       problems);
}

void CheckStatedNeeds(engine::Engine& engine, engine::Object& root, const std::string& file,
                      std::vector<std::string>& problems) {
    // The list grows while it is walked, parents before their children. It is indexed because
    // push_back may move the storage, which would break an iterator or a range-for.
    std::vector<engine::Object*> objects{&root};
    for (size_t i = 0; i < objects.size(); ++i)
        for (engine::Transform* child : objects[i]->transform.children()) objects.push_back(&child->object());
    for (engine::Object* o : objects)
        for (const auto& component : o->components()) {
            const std::string at = file + ": " + o->name + ": ";
            for (const std::string& problem : engine::ComponentNeeds::OwnProblems(*component))
                problems.push_back(at + problem);
            CheckTemplates(engine, engine::ComponentNeeds::Of(*component), at, problems);
        }
}
