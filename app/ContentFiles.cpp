/*
 * Walks a content directory once, in the constructor, and sorts what it meets into JSON resource
 * names and problem lines. Walk goes down folder by folder and refuses links that loop, lead
 * nowhere or leave the root. Json afterwards only filters the stored names and does not touch the
 * disk again.
 */
#include "app/ContentFiles.h"

#include <algorithm>
#include <cerrno>

namespace fs = std::filesystem;

namespace {

constexpr int kMaxDepth = 32;

const char* OddKind(fs::file_type type) {
    switch (type) {
        case fs::file_type::fifo: return "a FIFO";
        case fs::file_type::character:
        case fs::file_type::block: return "a device";
        case fs::file_type::socket: return "a socket";
        default: return "not a file";
    }
}

}  // namespace

ContentFiles::ContentFiles(const fs::path& content) {
    std::error_code ec;
    // Inside compares resolved targets with this path, so the root has to be resolved too; a link
    // within it would make every target look foreign.
    root_ = fs::canonical(content, ec);
    if (ec) root_ = content;
    std::set<fs::path> above{root_};
    Walk(root_, "", above, 0);
    std::sort(json_.begin(), json_.end());
    std::sort(problems_.begin(), problems_.end());
}

// Compares whole path components: for the root /a/content, /a/content/x is inside and /a/content2
// is not, though it begins with the same text.
bool ContentFiles::Inside(const fs::path& real) const {
    auto [r, f] = std::mismatch(root_.begin(), root_.end(), real.begin(), real.end());
    return r == root_.end();
}

void ContentFiles::Walk(const fs::path& real, const std::string& rel, std::set<fs::path>& above, int depth) {
    std::error_code ec;
    fs::directory_iterator it(real, ec), end;
    if (ec) {
        problems_.push_back((rel.empty() ? "." : rel) + ": the folder cannot be read (" + ec.message() + ")");
        return;
    }
    for (; it != end; it.increment(ec)) {
        const fs::path& path = it->path();
        std::string name = rel.empty() ? path.filename().string() : rel + "/" + path.filename().string();
        std::error_code sec;
        // This status follows a link to what it leads to, while symlink_status below looks at the
        // entry itself.
        fs::file_status st = fs::status(path, sec);
        std::error_code lec;
        if (fs::is_symlink(fs::symlink_status(path, lec))) {
            // Tested first, because a loop sets the error as well and would be called a link to
            // nothing below.
            if (sec.value() == ELOOP) {
                problems_.push_back(name + ": a link that loops");
                continue;
            }
            if (sec || !fs::exists(st)) {
                problems_.push_back(name + ": a link to nothing");
                continue;
            }
            fs::path target = fs::canonical(path, sec);
            if (sec || !Inside(target)) {
                problems_.push_back(name + ": a link that leads outside content/");
                continue;
            }
        } else if (sec) {
            problems_.push_back(name + ": cannot be examined (" + sec.message() + ")");
            continue;
        }
        if (fs::is_directory(st)) {
            fs::path canon = fs::canonical(path, sec);
            if (above.count(canon)) {
                problems_.push_back(name + ": a link that loops (back to a folder that holds it)");
                continue;
            }
            // The root has depth 0, so folders down to depth 31 are read and one at depth 32 is
            // reported.
            if (depth + 1 >= kMaxDepth) {
                problems_.push_back(name + ": folders nest deeper than " + std::to_string(kMaxDepth));
                continue;
            }
            // Holds only the folders on the way down to here and is undone after the call, so two
            // links to one folder are both walked and only a way back up counts as a loop.
            above.insert(canon);
            Walk(path, name, above, depth + 1);
            above.erase(canon);
        } else if (fs::is_regular_file(st)) {
            // Cuts the five characters of ".json"; regular files of another kind are left out
            // without a problem.
            if (path.extension() == ".json") json_.push_back(name.substr(0, name.size() - 5));
        } else {
            problems_.push_back(name + ": " + OddKind(st.type()) + " where a file should be; only regular files are read");
        }
    }
    // A failed increment also ends the loop, so only the error tells a broken listing from a
    // complete one.
    if (ec) problems_.push_back((rel.empty() ? "." : rel) + ": the folder cannot be read to its end (" + ec.message() + ")");
}

std::vector<std::string> ContentFiles::Json(const std::string& folder, bool recursive) const {
    std::vector<std::string> names;
    // The slash keeps "UIx/A" out when the folder is "UI"; a further slash after the prefix marks
    // a file in a subfolder.
    const std::string prefix = folder + "/";
    for (const std::string& n : json_) {
        if (n.compare(0, prefix.size(), prefix) != 0) continue;
        if (!recursive && n.find('/', prefix.size()) != std::string::npos) continue;
        names.push_back(n);
    }
    return names;
}
