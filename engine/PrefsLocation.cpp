/*
 * Works out where a program keeps its data and lifts files out of a nested folder of the same
 * name. DataFolder takes the first place the environment gives and, unless the override applies,
 * runs MoveFolderInto on each call, so asking for the path can change the disk. ProfileFile goes
 * through DataFolder and has the same effect. Failed moves are logged and skipped, while a missing
 * location comes back as an empty result.
 */
#include "engine/PrefsLocation.h"

#include <vector>

#include "engine/Log.h"

namespace engine {

namespace {
constexpr const char* kFileName = "profile.sqlite";

std::optional<std::filesystem::path> Var(const EnvLookup& env, const char* name) {
    const char* v = env(name);
    if (!v || !*v) return std::nullopt;
    return std::filesystem::path(v);
}
}  // namespace

std::optional<std::filesystem::path> DataFolder(const DataFolderName& name, const EnvLookup& env,
                                                std::string* error) {
    // The override is returned as it stands: no app name is appended and nothing is moved.
    if (!name.overrideVariable.empty())
        if (auto dir = Var(env, name.overrideVariable.c_str())) return *dir;
    std::filesystem::path base;
    if (auto xdg = Var(env, "XDG_DATA_HOME"))
        base = *xdg;
    else if (auto home = Var(env, "HOME"))
        base = *home / ".local" / "share";
    else {
        if (error) *error = "neither " + name.overrideVariable + ", XDG_DATA_HOME nor HOME is set";
        return std::nullopt;
    }
    std::filesystem::path folder = base / name.app;
    MoveFolderInto(folder / name.app, folder);
    return folder;
}

void MoveFolderInto(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code ec;
    if (!std::filesystem::is_directory(from, ec)) return;
    // Listed in full before moving, since renaming entries while iterating their folder leaves
    // open which ones the iterator still visits.
    std::vector<std::filesystem::path> entries;
    for (std::filesystem::directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec))
        entries.push_back(it->path());
    for (const auto& entry : entries) {
        std::filesystem::path target = to / entry.filename();
        // symlink_status does not follow links, so a dangling link at the target counts as present
        // and is not replaced.
        if (std::filesystem::exists(std::filesystem::symlink_status(target, ec))) {
            LogWarning("data folder: " + target.string() + " exists already; " + entry.string() + " stays where it is");
            continue;
        }
        std::filesystem::rename(entry, target, ec);
        if (ec)
            LogWarning("data folder: cannot move " + entry.string() + " to " + to.string() + " (" + ec.message() + ")");
        else
            Log("data folder: moved " + entry.string() + " to " + to.string());
    }
    if (std::filesystem::is_empty(from, ec)) std::filesystem::remove(from, ec);
}

std::optional<std::filesystem::path> ProfileFile(const DataFolderName& name, const EnvLookup& env,
                                                 std::string* error) {
    auto folder = DataFolder(name, env, error);
    if (!folder) return std::nullopt;
    return *folder / kFileName;
}

}  // namespace engine
