#pragma once
#include <filesystem>

// The folder of the running executable (/proc/self/exe); empty when it cannot be found.
std::filesystem::path ExecutableDir();
