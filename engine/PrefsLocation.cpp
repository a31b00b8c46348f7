/*
 * Works out where the profile lives from environment variables alone, without touching the disk.
 * ProfileFile appends the file name to what DataFolder finds and passes its failure on, with
 * `error` already filled in.
 */
#include "engine/PrefsLocation.h"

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
    // The override is used as it stands, with no app folders added; an empty variable name skips
    // the lookup.
    if (!name.overrideVariable.empty())
        if (auto dir = Var(env, name.overrideVariable.c_str())) return *dir;
    // With only HOME=/home/u set and app "demo", the result is /home/u/.local/share/demo/demo.
    std::filesystem::path base;
    if (auto xdg = Var(env, "XDG_DATA_HOME"))
        base = *xdg;
    else if (auto home = Var(env, "HOME"))
        base = *home / ".local" / "share";
    else {
        // `error` is written only on this path, so a successful call leaves the caller's string as
        // it was.
        if (error) *error = "neither " + name.overrideVariable + ", XDG_DATA_HOME nor HOME is set";
        return std::nullopt;
    }
    // SDL_GetPrefPath(org, app) with both names the program's.
    return base / name.app / name.app;
}

std::optional<std::filesystem::path> ProfileFile(const DataFolderName& name, const EnvLookup& env,
                                                 std::string* error) {
    auto folder = DataFolder(name, env, error);
    if (!folder) return std::nullopt;
    return *folder / kFileName;
}

}  // namespace engine
