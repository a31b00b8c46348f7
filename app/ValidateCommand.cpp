#include <algorithm>
#include <filesystem>
#include <iostream>

#include "app/Command.h"
#include "app/ContentDir.h"
#include "battle/lane/GameLayers.h"
#include "data/Catalogues.h"
#include "engine/Engine.h"
#include "engine/Layers.h"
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

int Validate(const fs::path& content) {
    std::error_code ec;
    if (!fs::is_directory(content, ec)) {
        std::cout << content.string() << ": no such content directory\n";
        return 1;
    }
    std::vector<std::string> problems;
    auto catalogues = Catalogues::Load(content, problems);

    engine::Engine engine({content});
    for (auto& e : engine.layers().problems()) problems.push_back(e);
    for (auto& e : GameLayers::Problems(engine.layers())) problems.push_back(e);
    for (auto& t : JsonResources(content, "Prefabs", true)) {
        for (auto& e : engine::ObjectLoader::CheckTemplate(engine, t)) problems.push_back(e);
        engine.Step(0);  // lets the checked tree go
    }
    for (auto& s : JsonResources(content, "sprites", true))
        for (auto& e : engine::VectorSprites(engine).Check(engine.resources(), s)) problems.push_back(e);
    for (auto& s : JsonResources(content, "skeletons", true))
        for (auto& e : engine::Skeletons(engine).Check(engine.resources(), s)) problems.push_back(e);
    for (auto& s : JsonResources(content, "scenes", false)) {
        for (auto& e : engine::ObjectLoader::CheckScene(engine, s.substr(s.find('/') + 1))) problems.push_back(e);
        engine.Step(0);
    }

    if (!problems.empty() || !catalogues) {
        for (auto& p : problems) std::cout << p << "\n";
        std::cerr << "content rejected: " << problems.size() << " problem(s)\n";
        return 1;
    }
    std::cout << "content ok: " << catalogues->plants.plants.size() << " plants, "
              << catalogues->monters.monters.size() << " monsters, " << catalogues->levels.levels.size()
              << " levels, " << catalogues->shop.itemsShop.size() << " skills\n";
    return 0;
}

const CommandRegistrar kValidate("validate", "Check a content directory (default: the shipped content/)",
                                 [](CLI::App& app) -> std::function<int()> {
                                     auto dir = std::make_shared<std::string>();
                                     app.add_option("DIR", *dir, "content directory");
                                     return [dir] { return Validate(dir->empty() ? DefaultContentDir() : fs::path(*dir)); };
                                 });

}  // namespace
