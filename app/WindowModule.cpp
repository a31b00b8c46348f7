#include "app/WindowModule.h"

#include <dlfcn.h>

#include <iostream>

std::filesystem::path WindowModulePath() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    return exe.parent_path() / LANEHOLD_WINDOW_MODULE;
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
