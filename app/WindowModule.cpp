#include "app/WindowModule.h"

#include <dlfcn.h>

#include <iostream>

#include "app/ExecutableDir.h"

std::filesystem::path WindowModulePath() {
    std::filesystem::path exe = ExecutableDir();
    if (exe.empty()) return {};
    std::filesystem::path beside = exe / LANEHOLD_WINDOW_MODULE;
    std::filesystem::path installed = (exe / LANEHOLD_INSTALLED_MODULE_DIR / LANEHOLD_WINDOW_MODULE).lexically_normal();
    std::error_code ec;
    return !std::filesystem::exists(beside, ec) && std::filesystem::exists(installed, ec) ? installed : beside;
}

bool LoadWindowModule() {
    static bool loaded = false;
    if (loaded) return true;
    std::filesystem::path path = WindowModulePath();
    if (path.empty()) {
        std::cerr << "cannot load the window module: /proc/self/exe does not name the executable\n";
        return false;
    }
    // Bound at once, so a missing symbol is this one line rather than a crash in the middle of a game.
    // The module stays loaded until exit.
    if (!dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
        std::cerr << "cannot load the window module " << path.string() << ": " << dlerror() << "\n";
        return false;
    }
    loaded = true;
    return true;
}
