/*
 * Asks the kernel where the running program lies, whatever the current directory.
 */
#include "app/ExecutableDir.h"

std::filesystem::path ExecutableDir() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    return exe.parent_path();
}
