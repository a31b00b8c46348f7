#pragma once
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

// The files of a content directory as the validator walks them, once. Links are followed as the game
// follows them; what the game could trip over is a problem, reported by path: a link that loops,
// leads nowhere or leaves content/, a folder that cannot be read, anything but a regular file or a
// folder (a FIFO, a device, a socket).
class ContentFiles {
public:
    explicit ContentFiles(const std::filesystem::path& content);

    // Resource names ("Prefabs/Plants/Pea") of the regular .json files under `folder`, sorted; only
    // those directly in it unless `recursive`.
    std::vector<std::string> Json(const std::string& folder, bool recursive) const;
    const std::vector<std::string>& problems() const { return problems_; }

private:
    void Walk(const std::filesystem::path& real, const std::string& rel, std::set<std::filesystem::path>& above,
              int depth);
    bool Inside(const std::filesystem::path& real) const;

    std::filesystem::path root_;
    std::vector<std::string> json_;  // resource names, without ".json"
    std::vector<std::string> problems_;
};
