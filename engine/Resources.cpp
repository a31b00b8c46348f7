#include "engine/Resources.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/JsonReader.h"
#include "engine/Log.h"

namespace engine {

namespace fs = std::filesystem;

Resources::Resources(fs::path contentDir) : root_(std::move(contentDir)) {
    std::error_code ec;
    fs::path canon = fs::weakly_canonical(root_, ec);
    if (!ec) root_ = canon;
}

bool Resources::Inside(const fs::path& real) const {
    auto [r, f] = std::mismatch(root_.begin(), root_.end(), real.begin(), real.end());
    return r == root_.end();
}

const fs::path* Resources::RealFolder(const fs::path& relativeFolder) const {
    const std::string& key = relativeFolder.native();
    if (auto it = folders_.find(key); it != folders_.end()) return &it->second;
    std::error_code ec;
    fs::path real = fs::canonical(root_ / relativeFolder, ec);
    if (ec) return nullptr;
    return &folders_.emplace(key, std::move(real)).first->second;
}

// Where the file really is, or nothing when that is outside content/.
std::optional<fs::path> Resources::Follow(const fs::path& rel) const {
    fs::path name = rel.filename();
    const fs::path* folder = name.empty() || name == "." ? nullptr : RealFolder(rel.parent_path());
    std::error_code ec;
    fs::path full;
    if (!folder) {
        full = fs::weakly_canonical(root_ / rel, ec);
    } else {
        full = *folder / name;
        // A symbolic link inside content/ must not lead outside it either.
        bool link = fs::is_symlink(fs::symlink_status(full, ec));
        ec.clear();  // a file that is not there is no link
        if (link) full = fs::weakly_canonical(full, ec);
    }
    if (ec) return root_ / rel;
    return Inside(full) ? std::optional(full) : std::nullopt;
}

std::optional<fs::path> Resources::Resolve(std::string_view relative) const {
    fs::path rel(relative);
    bool bad = relative.empty() || rel.is_absolute() || rel.has_root_name();
    for (auto& part : rel)
        if (part == "..") bad = true;
    if (!bad)
        if (auto full = Follow(rel)) return full;
    Log("refused resource path outside content: " + std::string(relative));
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view relative) const {
    auto path = Resolve(relative);
    if (!path) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

const nlohmann::json* Resources::LoadJson(std::string_view relative, std::string* error) {
    std::string key(relative);
    if (key.size() < 5 || key.compare(key.size() - 5, 5, ".json") != 0) key += ".json";
    if (auto it = cache_.find(key); it != cache_.end()) return it->second.get();
    auto text = LoadText(key);
    if (!text) {
        if (error) *error = key + ": missing or outside content";
        return nullptr;
    }
    auto parsed = JsonReader::Parse(*text);
    if (parsed.is_discarded()) {
        if (error) *error = key + ": not valid JSON";
        return nullptr;
    }
    auto* raw = cache_.emplace(key, std::make_unique<nlohmann::json>(std::move(parsed))).first->second.get();
    return raw;
}

}  // namespace engine
