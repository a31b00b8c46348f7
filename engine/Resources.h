#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Content files by path relative to content/. A path that would leave content/ is refused.
class Resources {
public:
    explicit Resources(std::filesystem::path contentDir);

    // The largest content file read (ten times the largest shipped one, at least): a bigger file is
    // refused before it is read rather than exhausting memory.
    static constexpr uintmax_t kMaxFileBytes = uintmax_t{16} << 20;
    // How deep a content document's objects and arrays may nest; deeper ones are refused, as the code
    // that walks a document recurses (the shipped files nest 16 deep).
    static constexpr int kMaxJsonDepth = 160;

    const std::filesystem::path& root() const { return root_; }
    // The file for a relative path, or nothing (and a log line) when the path escapes content/.
    std::optional<std::filesystem::path> Resolve(std::string_view relative) const;
    // Parsed JSON of "<relative>.json" (or of `relative` when it already ends in .json), cached.
    // Null when missing, refused, malformed or nested deeper than kMaxJsonDepth; `error` says why.
    const nlohmann::json* LoadJson(std::string_view relative, std::string* error = nullptr);
    // The file for a relative path when it is a regular file inside content/ (links followed): the only
    // kind that is read, as a FIFO would block the reader and a device never end. Otherwise nothing, and
    // `why` says what is there instead ("does not exist", "leaves content/", "is a link that loops", ...).
    std::optional<std::filesystem::path> RegularFile(std::string_view relative, std::string* why = nullptr) const;
    // Whole file as bytes; nothing when missing, refused, not a regular file or larger than
    // kMaxFileBytes (`why` says which).
    std::optional<std::string> LoadText(std::string_view relative, std::string* why = nullptr) const;
    void ClearCache() {
        cache_.clear();
        folders_.clear();
        ++generation_;
    }
    // Changes whenever the cache is cleared, so that what was built from the files can be built again.
    uint64_t generation() const { return generation_; }

private:
    // An existing folder under content/ with its symbolic links followed.
    struct Folder {
        std::filesystem::path real;
        bool inside = false;  // whether `real` is still in content/
    };
    const Folder* FolderOf(std::string_view relativeFolder) const;
    std::optional<std::string> Follow(std::string_view relative) const;
    std::optional<std::string> Find(std::string_view relative) const;
    bool Inside(const std::filesystem::path& real) const;

    std::filesystem::path root_;
    // Folders by relative path: following every folder on the way again for each file costs a
    // system call per folder and link.
    mutable std::map<std::string, Folder, std::less<>> folders_;
    std::map<std::string, std::unique_ptr<nlohmann::json>, std::less<>> cache_;
    uint64_t generation_ = 0;
};

}  // namespace engine
