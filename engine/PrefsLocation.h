#pragma once
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

using EnvLookup = std::function<const char*(const char* name)>;

// How a program names its data folder: `app` names the folder (as SDL_GetPrefPath(app, app) does on
// Linux), and the environment variable `overrideVariable`, when set, is the folder itself.
struct DataFolderName {
    std::string app;
    std::string overrideVariable;
};

// The program's data folder: $<overrideVariable> when that variable is set, otherwise the user's data
// folder named the way SDL_GetPrefPath names it on Linux ($XDG_DATA_HOME, else ~/.local/share, then
// <app>/<app>/). Empty variables count as unset. Nothing (and `error` says why) when neither the
// variables nor HOME give a place. The folder is not created here.
std::optional<std::filesystem::path> DataFolder(const DataFolderName& name, const EnvLookup& env = std::getenv,
                                                std::string* error = nullptr);
// The profile database in that folder: profile.sqlite.
std::optional<std::filesystem::path> ProfileFile(const DataFolderName& name, const EnvLookup& env = std::getenv,
                                                 std::string* error = nullptr);

}  // namespace engine
