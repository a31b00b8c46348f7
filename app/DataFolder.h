#pragma once
#include "engine/PrefsLocation.h"

// Where the program keeps the player's files: ~/.local/share/lanehold/ (moving the files of the
// doubled lanehold/lanehold/ of earlier versions up once), or $LANEHOLD_DATA_DIR.
inline const engine::DataFolderName kDataFolder{"lanehold", "LANEHOLD_DATA_DIR"};
