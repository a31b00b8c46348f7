#include "app/ContentDir.h"

std::filesystem::path DefaultContentDir() {
    std::error_code ec;
    std::filesystem::path built = std::filesystem::path(LANEHOLD_SOURCE_DIR) / "content";
    if (std::filesystem::is_directory(built, ec)) return built;
    return std::filesystem::current_path(ec) / "content";
}
