/*
 * Appends lines to a file while counting its bytes in size_, and moves the file aside before a
 * line that would pass cap_. Write does nothing while file_ is null, which is the case before Open
 * succeeds and after a rotation that could not reopen the file.
 */
#include "engine/LogFile.h"

#include <cerrno>
#include <cstring>

namespace engine {

LogFile::LogFile(std::filesystem::path path, std::uintmax_t capBytes) : path_(std::move(path)), cap_(capBytes) {}

LogFile::~LogFile() {
    if (file_) std::fclose(file_);
}

std::filesystem::path LogFile::rotatedPath() const {
    std::filesystem::path p = path_;
    p += ".1";
    return p;
}

bool LogFile::Open(std::string* error) {
    std::error_code ec;
    if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ec);
    if (ec) {
        if (error) *error = "cannot create its folder: " + ec.message();
        return false;
    }
    file_ = std::fopen(path_.c_str(), "a");
    if (!file_) {
        if (error) *error = std::strerror(errno);
        return false;
    }
    // Appending continues an earlier file, so its present length counts towards the cap.
    std::uintmax_t size = std::filesystem::file_size(path_, ec);
    size_ = ec ? 0 : size;
    return true;
}

void LogFile::Rotate() {
    std::fclose(file_);
    std::error_code ec;
    std::filesystem::rename(path_, rotatedPath(), ec);
    // Where the old file cannot be moved aside it is emptied: the bound matters more than its lines.
    file_ = std::fopen(path_.c_str(), ec ? "w" : "a");
    size_ = 0;
}

void LogFile::Write(std::string_view line) {
    if (!file_) return;
    // With a cap of 100 and 90 bytes written, a 9-character line just fits, while one of 10 needs
    // 11 bytes and rotates. An empty file is not rotated.
    if (size_ > 0 && size_ + line.size() + 1 > cap_) Rotate();
    if (!file_) return;
    std::fwrite(line.data(), 1, line.size(), file_);
    std::fputc('\n', file_);
    std::fflush(file_);
    size_ += line.size() + 1;
}

}  // namespace engine
