#pragma once
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

using EnvLookup = std::function<const char*(const char* name)>;

// How a program names its data folder: `app` names the folder, and the environment variable
// `overrideVariable`, when set, is the folder itself.
struct DataFolderName {
    std::string app;
    std::string overrideVariable;
};

// The program's data folder: $<overrideVariable> when that variable is set, otherwise <app>/ in the
// user's data folder ($XDG_DATA_HOME, else ~/.local/share). Empty variables count as unset. Nothing
// (and `error` says why) when neither the variables nor HOME give a place. The folder is not created
// here, but the files of <app>/<app>/, where earlier versions kept them, are moved up into it (a
// file of the same name already there wins and the older one stays where it was, so nothing is lost).
std::optional<std::filesystem::path> DataFolder(const DataFolderName& name, const EnvLookup& env = std::getenv,
                                                std::string* error = nullptr);
// Moves every entry of `from` into `to` that `to` does not have yet, then removes `from` if that left
// it empty; one log line per move and per entry kept back. Nothing happens when `from` is no folder.
void MoveFolderInto(const std::filesystem::path& from, const std::filesystem::path& to);
// The profile database in that folder: profile.sqlite.
std::optional<std::filesystem::path> ProfileFile(const DataFolderName& name, const EnvLookup& env = std::getenv,
                                                 std::string* error = nullptr);

}  // namespace engine
