#include "engine/PrefsLocation.h"

namespace engine {

namespace {
constexpr const char* kFileName = "profile.sqlite";
// SDL_GetPrefPath(org, app) with both names "lanehold".
constexpr const char* kOrg = "lanehold";
constexpr const char* kApp = "lanehold";

std::optional<std::filesystem::path> Var(const EnvLookup& env, const char* name) {
    const char* v = env(name);
    if (!v || !*v) return std::nullopt;
    return std::filesystem::path(v);
}
}  // namespace

std::optional<std::filesystem::path> ProfileFile(const EnvLookup& env, std::string* error) {
    if (auto dir = Var(env, "LANEHOLD_DATA_DIR")) return *dir / kFileName;
    std::filesystem::path base;
    if (auto xdg = Var(env, "XDG_DATA_HOME"))
        base = *xdg;
    else if (auto home = Var(env, "HOME"))
        base = *home / ".local" / "share";
    else {
        if (error) *error = "neither LANEHOLD_DATA_DIR, XDG_DATA_HOME nor HOME is set";
        return std::nullopt;
    }
    return base / kOrg / kApp / kFileName;
}

}  // namespace engine
