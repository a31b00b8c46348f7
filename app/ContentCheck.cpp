#include "app/ContentCheck.h"

#include <algorithm>
#include <ostream>

#include "battle/lane/GameLayers.h"
#include "engine/Engine.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/ObjectLoader.h"
#include "engine/Resources.h"
#include "engine/render/ArtLibrary.h"

namespace {

namespace fs = std::filesystem;

// Resource names ("Prefabs/Plants/Pea") of the .json files under content/<folder>, sorted.
std::vector<std::string> JsonResources(const fs::path& content, const std::string& folder, bool recursive) {
    std::vector<std::string> names;
    std::error_code ec;
    fs::path dir = content / folder;
    if (!fs::is_directory(dir, ec)) return names;
    auto add = [&](const fs::directory_entry& e) {
        if (!e.is_regular_file() || e.path().extension() != ".json") return;
        fs::path rel = fs::relative(e.path(), content, ec);
        names.push_back(rel.replace_extension().generic_string());
    };
    if (recursive)
        for (auto& e : fs::recursive_directory_iterator(dir, ec)) add(e);
    else
        for (auto& e : fs::directory_iterator(dir, ec)) add(e);
    std::sort(names.begin(), names.end());
    return names;
}

// Every problem the check finds is one of its own lines; what the engine logs while loading the
// content (its layer table, say) would only say it a second time.
struct QuietLog {
    engine::LogSink previous = engine::SetLogSink([](std::string_view) {});
    ~QuietLog() { engine::SetLogSink(std::move(previous)); }
};

}  // namespace

ContentCheck ContentCheck::Run(const fs::path& dir) {
    ContentCheck check;
    check.dir = dir;
    std::error_code ec;
    check.found = fs::is_directory(dir, ec);
    if (!check.found) return check;
    QuietLog quiet;
    std::vector<std::string>& problems = check.problems;
    check.catalogues = Catalogues::Load(dir, problems);

    engine::Engine engine({dir});
    for (auto& e : engine.layers().problems()) problems.push_back(e);
    for (auto& e : GameLayers::Problems(engine.layers())) problems.push_back(e);
    for (auto& t : JsonResources(dir, "Prefabs", true)) {
        for (auto& e : engine::ObjectLoader::CheckTemplate(engine, t)) problems.push_back(e);
        engine.Step(0);  // lets the checked tree go
    }
    for (auto& s : JsonResources(dir, "sprites", true))
        for (auto& e : engine::VectorSprites(engine).Check(engine.resources(), s)) problems.push_back(e);
    for (auto& s : JsonResources(dir, "skeletons", true))
        for (auto& e : engine::Skeletons(engine).Check(engine.resources(), s)) problems.push_back(e);
    for (auto& s : JsonResources(dir, "scenes", false)) {
        for (auto& e : engine::ObjectLoader::CheckScene(engine, s.substr(s.find('/') + 1))) problems.push_back(e);
        engine.Step(0);
    }
    return check;
}

void ContentCheck::Report(std::ostream& problemLines, std::ostream& summary) const {
    if (!found) {
        summary << dir.string() << ": no such content directory\n";
        return;
    }
    if (ok()) return;
    for (auto& p : problems) problemLines << p << "\n";
    problemLines.flush();
    summary << "content rejected: " << problems.size() << " problem(s)\n";
}
