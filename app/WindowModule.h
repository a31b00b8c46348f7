#pragma once
#include <filesystem>

// The window commands and the SDL back ends live in a module next to the executable, so that the
// headless commands start without loading SDL and the libraries it pulls in. The module uses the
// executable's own engine and game (one component registry, one set of statics).

// The module's path: beside the running executable (/proc/self/exe) as in the build, or else, when it
// is there, in the installed lib/lanehold/ next to the executable's bin/; never the current directory or
// the environment. Empty when the executable cannot be found.
std::filesystem::path WindowModulePath();

// Loads the module once; its commands register themselves as it loads. On failure prints one line
// naming the path and the loader's reason and returns false.
bool LoadWindowModule();
