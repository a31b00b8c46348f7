#include "app/ContentDir.h"

#include "app/ExecutableDir.h"

std::filesystem::path DefaultContentDir() {
    std::error_code ec;
    // An installed program reads its own copy, even where the sources it came from are still around.
    if (std::filesystem::path exe = ExecutableDir(); !exe.empty()) {
        std::filesystem::path installed = exe / LANEHOLD_INSTALLED_CONTENT;
        if (std::filesystem::is_directory(installed, ec)) return installed.lexically_normal();
    }
    std::filesystem::path built = std::filesystem::path(LANEHOLD_SOURCE_DIR) / "content";
    if (std::filesystem::is_directory(built, ec)) return built;
    return std::filesystem::current_path(ec) / "content";
}
