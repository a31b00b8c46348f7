/*
 * Boils a content folder down to one line of text and compares it with the line stored after the
 * last passed check. The digest is taken once, in the constructor, so Current and Save both speak
 * of the folder as it was then, and a file changed in between is noticed at the next launch. An
 * empty digest stands for a folder that could not be read: it never matches and is never saved.
 */
#include "engine/ContentStamp.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <vector>

#include "engine/Log.h"

namespace fs = std::filesystem;

namespace {

std::string Digest(const fs::path& dir, const std::string& version) {
    std::error_code ec;
    std::vector<std::string> entries;
    entries.push_back(version);
    entries.push_back(fs::absolute(dir, ec).lexically_normal().string());
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        std::error_code fileEc;
        if (!it->is_regular_file(fileEc)) continue;
        auto size = it->file_size(fileEc);
        auto time = it->last_write_time(fileEc).time_since_epoch().count();
        entries.push_back(fs::relative(it->path(), dir, fileEc).string() + "\t" + std::to_string(size) + "\t" +
                          std::to_string(time));
    }
    // A folder that cannot be read through never matches a stamp, so the check runs and says why.
    if (ec) return {};
    // Directory order is unspecified, so the files are sorted; the version and folder path keep
    // the first two places.
    std::sort(entries.begin() + 2, entries.end());
    uint64_t hash = 1469598103934665603ull;
    for (const std::string& entry : entries)
        for (char c : entry + '\n') hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    // Sixteen hex digits and the terminating null.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    // The file count leads, leaving out the two fixed entries.
    return std::to_string(entries.size() - 2) + "-" + text;
}

}  // namespace

namespace engine {

ContentStamp::ContentStamp(const fs::path& contentDir, fs::path stampFile, const std::string& version)
    : stampFile_(std::move(stampFile)), digest_(Digest(contentDir, version)) {}

bool ContentStamp::Current() const {
    if (digest_.empty()) return false;
    std::ifstream in(stampFile_);
    std::string stored;
    return in && std::getline(in, stored) && stored == digest_;
}

void ContentStamp::Save() const {
    if (digest_.empty()) return;
    std::error_code ec;
    fs::create_directories(stampFile_.parent_path(), ec);
    std::ofstream out(stampFile_, std::ios::trunc);
    out << digest_ << "\n";
    if (!out) LogWarning("content: cannot note the passed check in " + stampFile_.string());
}

}  // namespace engine
