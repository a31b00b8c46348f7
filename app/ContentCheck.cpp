/*
 * Judges a content directory by building its templates and scenes in a short-lived engine and
 * collecting problem lines in one shared list. Run reads the catalogues first, then checks files,
 * templates, sprites, skeletons and scenes, and last what ties them together, such as panels,
 * sounds, shops and text keys. AtLaunch wraps Run with a stamp in the data folder so that
 * unchanged content is not checked again, and Report prints the list. The catalogues are handed
 * out only if reading them added no problem line.
 */
#include "app/ContentCheck.h"

#include <algorithm>
#include <optional>
#include <ostream>

#include "app/ContentFiles.h"
#include "app/DataFolder.h"
#include "app/ShopContentCheck.h"
#include "app/TemplateKinds.h"
#include "battle/BattleHost.h"
#include "battle/GameScene.h"
#include "engine/ComponentRegistry.h"
#include "engine/ContentStamp.h"
#include "lane/GameLayers.h"
#include "engine/Engine.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/ObjectLoader.h"
#include "engine/ReferenceCheck.h"
#include "engine/Resources.h"
#include "engine/render/ArtLibrary.h"
#include "services/GameSounds.h"
#include "sim/BalanceLineup.h"
#include "panelkit/BasePanel.h"
#include "panelkit/MutilLangue.h"
#include "panelkit/UIManager.h"

namespace {

namespace fs = std::filesystem;

// The scenes the game itself loads.
constexpr const char* kGameScenes[] = {"StartScene", "MainScene", "LoadScene", "LoadHomeScene", "GameScene"};
// Spelled as the scene's file name without the ending: Run compares it with the names found under
// scenes/ to demand a GameScene in this scene.
constexpr const char* kBattleScene = "GameScene";

// Every panel class the game can open has its template, whose root carries the class, as UIManager
// makes it: without one the panel never shows (without MainPanel the home is a blank screen).
void CheckPanelTemplates(engine::Engine& engine, std::vector<std::string>& problems) {
    for (const std::string& name : engine::ComponentRegistry::Names()) {
        // An instance is made only to ask by dynamic_cast whether the class is a panel. As the
        // names come from the registry, a newly registered panel class is covered without a change
        // here.
        std::unique_ptr<engine::Component> made = engine::ComponentRegistry::Create(name);
        if (!dynamic_cast<BasePanel*>(made.get())) continue;
        const std::string path = UIManager::TemplatePath(name);
        std::string why;
        if (!engine.resources().RegularFile(path + ".json", &why)) {
            problems.push_back(path + ".json: the game opens the panel " + name + " from this template, but it " + why);
            continue;
        }
        // Stays false if the callback does not run, so a template that yields no root is reported
        // below as well. The lines CheckTemplate returns are dropped here; Run has already
        // collected them for the templates under Prefabs and UI.
        bool carried = false;
        engine::ObjectLoader::CheckTemplate(
            engine, path, [&](engine::Object& root) { carried = UIManager::PanelOn(root, name) != nullptr; });
        engine.Step(0);
        if (!carried) problems.push_back(path + ".json: the panel template carries no " + name + " on its root");
    }
}

// The sprites a skeleton's attachments name: "slots[i].attachments.<name>": {"sprite": ...}.
void CheckSkeletonSprites(const engine::Resources& files, const nlohmann::json& skeleton, const std::string& file,
                          std::vector<std::string>& problems) {
    // A missing key and a value of the wrong type take the same way out, without a problem line:
    // this function speaks only about non-empty sprite names that do not resolve.
    auto slots = skeleton.is_object() ? skeleton.find("slots") : skeleton.end();
    if (slots == skeleton.end() || !slots->is_array()) return;
    for (size_t i = 0; i < slots->size(); ++i) {
        const auto& slot = (*slots)[i];
        auto atts = slot.is_object() ? slot.find("attachments") : slot.end();
        if (atts == slot.end() || !atts->is_object()) continue;
        for (auto& [name, att] : atts->items()) {
            auto sprite = att.is_object() ? att.find("sprite") : att.end();
            if (sprite == att.end() || !sprite->is_string() || sprite->get<std::string>().empty()) continue;
            std::string problem = engine::CheckReference(files, engine::FileReference::Kind::Sprite, sprite->get<std::string>());
            if (!problem.empty())
                problems.push_back(file + ": slots[" + std::to_string(i) + "].attachments." + name + ": field \"sprite\": " +
                                   problem);
        }
    }
}

// The catalogues' texts a player reads are keys of the language table: each must be one of its keys.
void CheckTextKeys(const Catalogues& c, const MutilLangue& table, std::vector<std::string>& problems) {
    // `where` carries the zero-based index in the catalogue as read, so the fourth plant is
    // reported as plants[3].
    auto check = [&](const char* file, const std::string& where, const char* field, const std::string& key) {
        if (!table.Find(key))
            problems.push_back(std::string(file) + ": " + where + ": field \"" + field + "\": \"" + key +
                               "\" is no key of " + MutilLangue::kFile);
    };
    for (size_t i = 0; i < c.plants.plants.size(); ++i) {
        std::string where = "plants[" + std::to_string(i) + "]";
        check(Catalogues::kPlantsFile, where, "name", c.plants.plants[i].name);
        check(Catalogues::kPlantsFile, where, "info", c.plants.plants[i].info);
    }
    for (size_t i = 0; i < c.monters.monters.size(); ++i) {
        std::string where = "monters[" + std::to_string(i) + "]";
        check(Catalogues::kMontersFile, where, "name", c.monters.monters[i].name);
        check(Catalogues::kMontersFile, where, "info", c.monters.monters[i].info);
    }
    for (size_t i = 0; i < c.shop.itemsShop.size(); ++i) {
        std::string where = "itemsShop[" + std::to_string(i) + "]";
        check(Catalogues::kShopFile, where, "name", c.shop.itemsShop[i].name);
        check(Catalogues::kShopFile, where, "noidung", c.shop.itemsShop[i].noidung);
    }
}

// Every problem the check finds is one of its own lines; what the engine logs while loading the
// content (its layer table, say) would only say it a second time.
struct QuietLog {
    // SetLogSink returns the sink it replaces. Keeping it lets the destructor put it back on each
    // way out of Run, an exception included.
    engine::LogSink previous = engine::SetLogSink([](std::string_view) {});
    ~QuietLog() { engine::SetLogSink(std::move(previous)); }
};

}  // namespace

ContentCheck ContentCheck::Run(const fs::path& dir) {
    ContentCheck check;
    check.dir = dir;
    std::error_code ec;
    // With an error_code a failed lookup gives false instead of throwing, so a path that cannot be
    // examined counts as not found and leads to refusal code 2.
    check.found = fs::is_directory(dir, ec);
    if (!check.found) return check;
    // Declared before the engine and so destroyed after it: what the engine logs while it is torn
    // down is swallowed too.
    QuietLog quiet;
    std::vector<std::string>& problems = check.problems;
    // Records are judged as far as they were read: one broken field hides no other problem.
    std::unique_ptr<Catalogues> read = Catalogues::Read(dir, problems);
    // Must be taken before the later checks append to the same list, or a bad sprite would
    // withhold sound catalogues. The checks below use *read even when this is false, so they rely
    // on Read returning an object along with its problems.
    const bool cataloguesOk = problems.empty();

    engine::Engine engine({dir});
    ContentFiles files(dir);
    for (auto& e : files.problems()) problems.push_back(e);
    for (auto& e : engine.layers().problems()) problems.push_back(e);
    for (auto& e : GameLayers::Problems(engine.layers())) problems.push_back(e);
    for (const char* folder : {"Prefabs", "UI"})
        for (auto& t : files.Json(folder, true)) {
            // Filled by the callback while CheckTemplate runs and appended afterwards, so a
            // template's loading problems come before its unmet needs.
            std::vector<std::string> needs;
            for (auto& e : engine::ObjectLoader::CheckTemplate(
                     engine, t, [&](engine::Object& root) { CheckStatedNeeds(engine, root, t + ".json", needs); }))
                problems.push_back(e);
            problems.insert(problems.end(), needs.begin(), needs.end());
            engine.Step(0);  // lets the checked tree go
        }
    for (auto& s : files.Json("sprites", true))
        for (auto& e : engine::VectorSprites(engine).Check(engine.resources(), s)) problems.push_back(e);
    for (auto& s : files.Json("skeletons", true)) {
        for (auto& e : engine::Skeletons(engine).Check(engine.resources(), s)) problems.push_back(e);
        if (const nlohmann::json* j = engine.resources().LoadJson(s))
            CheckSkeletonSprites(engine.resources(), *j, s + ".json", problems);
    }
    for (auto& s : files.Json("scenes", false)) {
        std::vector<std::string> needs;
        // Cuts the folder off: "scenes/MainScene" becomes "MainScene", the form that CheckScene
        // and kBattleScene use.
        const std::string name = s.substr(s.find('/') + 1);
        bool controller = false;
        for (auto& e : engine::ObjectLoader::CheckScene(engine, name, [&](engine::Object& root) {
                 CheckStatedNeeds(engine, root, s + ".json", needs);
                 std::vector<GameScene*> cores;
                 root.GetComponentsInChildren(cores, true);
                 // Accumulated with ||, so a GameScene under one root still counts when the
                 // callback later meets a root without one.
                 controller = controller || !cores.empty();
                 // The core asks its flow's host for the level and the opening: without one no battle starts.
                 for (GameScene* core : cores)
                     if (!core->gameObject().GetComponent<BattleHost>())
                         needs.push_back(s + ".json: \"" + core->gameObject().name +
                                         "\" carries GameScene but no battle host (CurrentFlowHost), which picks the flow");
             }))
            problems.push_back(e);
        problems.insert(problems.end(), needs.begin(), needs.end());
        if (name == kBattleScene && !controller)
            problems.push_back(s + ".json: the battle scene carries no GameScene, which runs the battle");
        engine.Step(0);
    }
    CheckPanelTemplates(engine, problems);
    // The loop above walks only the scene files that exist and cannot notice an absent one, so the
    // names the game needs are looked up separately.
    for (const char* scene : kGameScenes) {
        std::string file = std::string("scenes/") + scene + ".json", why;
        if (!engine.resources().RegularFile(file, &why)) problems.push_back(file + ": the game loads this scene, but it " + why);
    }
    // These names come from the program's own table, so the line names the sound folder instead of
    // a content file holding the reference.
    for (const char* sound : GameSounds::all)
        if (std::string problem = engine::CheckReference(engine.resources(), engine::FileReference::Kind::Sound, sound);
            !problem.empty())
            problems.push_back("Sounds/: a sound the game plays: " + problem);
    CheckTemplateKinds(engine, *read, problems);
    CheckShopContent(engine.resources(), *read, problems);
    for (auto& e : BalanceLineup::BandProblems(*read)) problems.push_back(e);
    // Load receives the list for its own problems. A null table skips the key check, which could
    // otherwise only call each key missing.
    if (std::unique_ptr<MutilLangue> table = MutilLangue::Load(engine.resources(), problems))
        CheckTextKeys(*read, *table, problems);
    // Moved only after the last use of *read, which is empty from here on.
    if (cataloguesOk) check.catalogues = std::move(read);
    return check;
}

int ContentCheck::AtLaunch(const fs::path& dir, std::ostream& err) {
    // Stays empty when there is no data folder; the content is then checked at each launch and
    // nothing is saved.
    std::optional<engine::ContentStamp> stamp;
    if (auto folder = engine::DataFolder(kDataFolder)) stamp.emplace(dir, *folder / "content-checked", LANEHOLD_VERSION);
    if (stamp && stamp->Current()) return 0;
    ContentCheck check = Run(dir);
    if (!check.ok()) {
        // Both parts go to `err`, keeping the problem lines and their summary together, whereas
        // `validate` sends them to separate streams.
        check.Report(err, err);
        return check.RefusalCode();
    }
    // Saved only after a pass, so rejected content is checked and reported again at the next
    // launch.
    if (stamp) stamp->Save();
    return 0;
}

void ContentCheck::Report(std::ostream& problemLines, std::ostream& summary) const {
    // Has to come first: a missing directory also fails ok(), and with its empty list it would be
    // summed up as rejected with 0 problems.
    if (!found) {
        summary << dir.string() << ": no such content directory\n";
        return;
    }
    if (ok()) return;
    for (auto& p : problems) problemLines << p << "\n";
    // Flushed so that the problem lines come before the summary when both streams end at the same
    // terminal.
    problemLines.flush();
    summary << "content rejected: " << problems.size() << " problem(s)\n";
}
