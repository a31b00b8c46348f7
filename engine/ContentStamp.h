#pragma once
#include <filesystem>
#include <string>

namespace engine {

// What a content folder looked like when its check last passed: a digest of every file's path, size
// and modification time, and of the program's version. A launch on the same content skips the check;
// any change to a file (or a new program) checks again.
class ContentStamp {
  public:
    ContentStamp(const std::filesystem::path& contentDir, std::filesystem::path stampFile, const std::string& version);

    // The content is as it was when `Save` last ran for it.
    bool Current() const;
    // Notes that the content as it is now passed its check; a failure to write only means checking again.
    void Save() const;

  private:
    std::filesystem::path stampFile_;
    std::string digest_;
};

}  // namespace engine
