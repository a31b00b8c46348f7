#pragma once
#include <filesystem>
#include <string>

// One game per data folder: the game holds an exclusive lock on "lanehold.lock" there for its whole
// run, so a second copy cannot overwrite the first one's profile. The lock goes with the process, so a
// crash leaves nothing stale behind.
class ProfileLock {
public:
    explicit ProfileLock(const std::filesystem::path& folder);
    ~ProfileLock();
    ProfileLock(const ProfileLock&) = delete;
    ProfileLock& operator=(const ProfileLock&) = delete;

    // True when another process holds the lock: the game is already running on this folder.
    bool runningElsewhere() const { return taken_; }
    // Why no lock is held though no other game holds it (the folder cannot be written...); empty when
    // the lock is held or taken by another game.
    const std::string& problem() const { return problem_; }

    static constexpr const char* kFileName = "lanehold.lock";

private:
    int fd_ = -1;
    bool taken_ = false;
    std::string problem_;
};
