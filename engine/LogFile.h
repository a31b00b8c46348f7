#pragma once
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// A log file of bounded size: when a line would take it past the cap, the file is renamed to
// "<name>.1" (replacing the previous one) and a fresh file starts, so at most about twice the cap
// stays on disk. Lines are written through at once, so a crash loses none.
class LogFile {
public:
    LogFile(std::filesystem::path path, std::uintmax_t capBytes);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // Creates the folder and opens the file for appending; false, with the reason, when it cannot or
    // when something other than a regular file (a FIFO, a device) is there.
    bool Open(std::string* error = nullptr);
    // Appends the line and a newline. A line longer than the cap gets a file of its own.
    void Write(std::string_view line);

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path rotatedPath() const;

private:
    void Rotate();

    std::filesystem::path path_;
    std::uintmax_t cap_;
    std::uintmax_t size_ = 0;
    std::FILE* file_ = nullptr;
};

}  // namespace engine
