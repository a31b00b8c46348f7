#pragma once
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

// A scratch folder for one fuzzing process, removed when the process ends normally. The targets hand
// their input to the readers as files, the way the game meets them. It lives in memory (/dev/shm) when
// it can: on a disk, rewriting a file hundreds of times a second waits for the disk each time.
class FuzzDir {
public:
    explicit FuzzDir(const std::string& what) {
        std::error_code ec;
        std::filesystem::path base = std::getenv("TMPDIR") || !std::filesystem::is_directory("/dev/shm", ec)
                                         ? std::filesystem::temp_directory_path()
                                         : std::filesystem::path("/dev/shm");
        path_ = base / ("lanehold-fuzz-" + what + "-" + std::to_string(getpid()));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~FuzzDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    FuzzDir(const FuzzDir&) = delete;
    FuzzDir& operator=(const FuzzDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

    static void Write(const std::filesystem::path& file, const uint8_t* data, size_t size) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

private:
    std::filesystem::path path_;
};
