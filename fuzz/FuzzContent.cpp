// One content file replaced by any bytes, then read the way the validator and the game read that kind
// of file: every problem is a line, never a crash, a hang or a sanitizer report. The input is
// "<path under content/>\n<the file's new bytes>"; paths that are not shipped files are passed over.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "lane/GameLayers.h"
#include "data/Catalogues.h"
#include "engine/Engine.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/ObjectLoader.h"
#include "engine/Refs.h"
#include "engine/Resources.h"
#include "engine/render/ArtLibrary.h"
#include "fuzz/FuzzDir.h"

namespace fs = std::filesystem;

namespace {

// A copy of the shipped content that inputs overwrite one file at a time, and each file's shipped bytes.
struct Content {
    FuzzDir dir{"content"};
    fs::path root = dir.path() / "content";
    std::map<std::string, std::string, std::less<>> shipped;

    Content() {
        fs::path source = fs::path(LANEHOLD_SOURCE_DIR) / "content";
        fs::copy(source, root, fs::copy_options::recursive);
        for (auto& e : fs::recursive_directory_iterator(root)) {
            if (!e.is_regular_file() || e.path().extension() != ".json") continue;
            std::ifstream in(e.path(), std::ios::binary);
            shipped[fs::relative(e.path(), root).generic_string()] =
                std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        engine::SetLogSink([](std::string_view) {});
    }

    void Put(const std::string& rel, const uint8_t* data, size_t size) { FuzzDir::Write(root / rel, data, size); }
    void Restore(const std::string& rel) {
        const std::string& text = shipped.find(rel)->second;
        Put(rel, reinterpret_cast<const uint8_t*>(text.data()), text.size());
    }
};

bool Under(std::string_view path, std::string_view folder) { return path.rfind(folder, 0) == 0; }

// Reads `rel` as its kind is read, with a fresh world each time so nothing parsed earlier is reused.
std::vector<std::string> Read(const fs::path& root, const std::string& rel) {
    std::vector<std::string> problems;
    std::string name = rel.substr(0, rel.size() - 5);  // without ".json"
    if (Under(rel, "data/")) {
        Catalogues::Load(root, problems);
        return problems;
    }
    engine::Engine engine({root});
    if (rel == "layers.json") {
        problems = engine.layers().problems();
        for (auto& e : GameLayers::Problems(engine.layers())) problems.push_back(e);
    } else if (Under(rel, "Prefabs/") || Under(rel, "UI/")) {
        problems = engine::ObjectLoader::CheckTemplate(engine, name);
        // What passes the check is what the game builds and runs.
        if (problems.empty() && engine.Instantiate(engine::TemplateRef(name)))
            for (int frame = 0; frame < 3; ++frame) engine.Step(1.0f / 60);
    } else if (Under(rel, "scenes/")) {
        problems = engine::ObjectLoader::CheckScene(engine, name.substr(name.find('/') + 1));
    } else if (Under(rel, "sprites/")) {
        problems = engine::VectorSprites(engine).Check(engine.resources(), name);
    } else if (Under(rel, "skeletons/")) {
        problems = engine::Skeletons(engine).Check(engine.resources(), name);
    }
    engine.Step(0);  // lets a checked tree go
    return problems;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Content content;
    const uint8_t* end = data + size;
    const uint8_t* newline = std::find(data, end, '\n');
    if (newline == end) return 0;
    std::string rel(reinterpret_cast<const char*>(data), static_cast<size_t>(newline - data));
    if (!content.shipped.count(rel)) return 0;
    content.Put(rel, newline + 1, static_cast<size_t>(end - newline - 1));
    Read(content.root, rel);
    content.Restore(rel);
    return 0;
}
