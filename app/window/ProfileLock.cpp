/*
 * Opens the lock file in the folder and tries once for an exclusive lock, ending in one of three
 * states: held (fd_ stays open), taken elsewhere, or a problem text.
 */
#include "app/window/ProfileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

ProfileLock::ProfileLock(const std::filesystem::path& folder) {
    std::error_code ec;
    // ec is not read: without the folder, the open below fails and gives the reason.
    std::filesystem::create_directories(folder, ec);
    std::filesystem::path file = folder / kFileName;
    // Non-blocking, so that a FIFO put there cannot hold the game up.
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
    struct stat st {};
    if (fd_ >= 0 && (fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode))) {
        ::close(fd_);
        fd_ = -1;
        // Set after the close, which may change errno; the message below reads it.
        errno = EINVAL;
    }
    if (fd_ < 0) {
        problem_ = "cannot use " + file.string() + " (" +
                   (errno == EINVAL || errno == ENXIO ? std::string("not a regular file") : std::strerror(errno)) + ")";
        return;
    }
    if (flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) taken_ = true;
        else problem_ = "cannot lock " + file.string() + " (" + std::strerror(errno) + ")";
        ::close(fd_);
        fd_ = -1;
    }
}

ProfileLock::~ProfileLock() {
    if (fd_ >= 0) ::close(fd_);
}
