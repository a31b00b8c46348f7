#include "engine/LogFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {

// Opens `path` to append (emptied first when `truncate`), only when it is a regular file: a FIFO there
// would block the game until something reads it, a device would take the lines somewhere else.
std::FILE* OpenRegular(const std::filesystem::path& path, bool truncate, std::string* error) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_CLOEXEC | (truncate ? O_TRUNC : 0),
                    0644);
    if (fd < 0) {
        // A FIFO that nobody reads refuses a non-blocking writer with ENXIO.
        if (error) *error = errno == ENXIO ? "it is a FIFO, not a regular file" : std::strerror(errno);
        return nullptr;
    }
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (error) *error = S_ISFIFO(st.st_mode) ? "it is a FIFO, not a regular file" : "it is not a regular file";
        ::close(fd);
        return nullptr;
    }
    // Writes block again as usual; O_NONBLOCK only kept the open from waiting.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::FILE* file = fdopen(fd, "a");
    if (!file) {
        if (error) *error = std::strerror(errno);
        ::close(fd);
    }
    return file;
}

}  // namespace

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
    file_ = OpenRegular(path_, false, error);
    if (!file_) return false;
    std::uintmax_t size = std::filesystem::file_size(path_, ec);
    size_ = ec ? 0 : size;
    return true;
}

void LogFile::Rotate() {
    std::fclose(file_);
    std::error_code ec;
    std::filesystem::rename(path_, rotatedPath(), ec);
    // Where the old file cannot be moved aside it is emptied: the bound matters more than its lines.
    file_ = OpenRegular(path_, static_cast<bool>(ec), nullptr);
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
