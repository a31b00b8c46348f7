#pragma once
#include <filesystem>

// The shipped content/: next to the sources the program was built from, else in the current directory.
std::filesystem::path DefaultContentDir();
