#pragma once
#include <filesystem>

// The shipped content/: where an installed program keeps it (share/lanehold/content beside its bin/),
// else next to the sources the program was built from, else in the current directory.
std::filesystem::path DefaultContentDir();
