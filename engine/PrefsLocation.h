#pragma once
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

using EnvLookup = std::function<const char*(const char* name)>;

// The profile database: $LANEHOLD_DATA_DIR/profile.sqlite when that variable is set, otherwise the user's
// data folder named the way SDL_GetPrefPath names it on Linux ($XDG_DATA_HOME, else ~/.local/share,
// then lanehold/lanehold/). Empty variables count as unset. Nothing (and `error` says why) when neither
// the variables nor HOME give a place. The folder is not created here.
std::optional<std::filesystem::path> ProfileFile(const EnvLookup& env = std::getenv,
                                                 std::string* error = nullptr);

}  // namespace engine
