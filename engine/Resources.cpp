/*
 * Turns relative content paths into real files and loads them as text or parsed JSON, refusing
 * paths that lead out of the content root. Follow does the resolving: it rejects paths by their
 * letters, then follows links and tests the result against the root. Find and Resolve log a
 * refusal, whereas RegularFile reports a reason, and LoadText and LoadJson build on it. Resolved
 * folders and parsed documents are kept in folders_ and cache_, so later changes to them on disk
 * go unnoticed.
 */
#include "engine/Resources.h"

#include <algorithm>
#include <cerrno>
#include <fstream>

#include "engine/JsonReader.h"
#include "engine/Log.h"

namespace engine {

namespace fs = std::filesystem;

// Inside compares resolved paths with root_, so links in the root's own path are resolved here. If
// that fails, the path stays as given.
Resources::Resources(fs::path contentDir) : root_(std::move(contentDir)) {
    std::error_code ec;
    fs::path canon = fs::weakly_canonical(root_, ec);
    if (!ec) root_ = canon;
}

// Compares whole path parts: with root /srv/content, /srv/content/a.json is inside and
// /srv/content2/a.json is not. The root itself counts as inside.
bool Resources::Inside(const fs::path& real) const {
    auto [r, f] = std::mismatch(root_.begin(), root_.end(), real.begin(), real.end());
    return r == root_.end();
}

const Resources::Folder* Resources::FolderOf(std::string_view relativeFolder) const {
    if (auto it = folders_.find(relativeFolder); it != folders_.end()) return &it->second;
    std::error_code ec;
    fs::path real = fs::canonical(root_ / relativeFolder, ec);
    if (ec) return nullptr;  // not there (yet): not kept
    // Stored with the folder so that Follow can skip the root test for plain files in it.
    bool inside = Inside(real);
    return &folders_.emplace(std::string(relativeFolder), Folder{std::move(real), inside}).first->second;
}

namespace {

// Relative paths separate folders with '/', and on some systems also with the system's own separator.
constexpr std::string_view kSeparators = fs::path::preferred_separator == '/' ? "/" : "/\\";

// Whether a relative path stays below its folder by its letters alone: no root, no "..".
bool StaysBelow(std::string_view rel) {
    if (rel.empty() || kSeparators.find(rel.front()) != std::string_view::npos) return false;
    if (fs::path::preferred_separator != '/' && fs::path(rel).has_root_name()) return false;
    // "a/../b" is refused at its second part, while "a..b" passes because only a part equal to
    // ".." counts.
    for (size_t start = 0; start <= rel.size();) {
        size_t end = std::min(rel.find_first_of(kSeparators, start), rel.size());
        if (rel.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

// Where the file really is, or nothing when the path or a link on it leads outside content/. A
// plain string: the file is opened by it, and building a path splits it into parts again.
std::optional<std::string> Resources::Follow(std::string_view rel) const {
    if (!StaysBelow(rel)) return std::nullopt;
    size_t slash = rel.find_last_of(kSeparators);
    std::string_view name = slash == std::string_view::npos ? rel : rel.substr(slash + 1);
    const Folder* folder = nullptr;
    // "sprites/a.json" splits into folder "sprites" and name "a.json"; a bare "a.json" uses the
    // folder "". A path ending in a separator or "/." has no file name to append, so it is
    // resolved whole below.
    if (!name.empty() && name != ".") folder = FolderOf(rel.substr(0, slash == std::string_view::npos ? 0 : slash));
    std::error_code ec;
    fs::path full;
    if (!folder) {
        full = fs::weakly_canonical(root_ / rel, ec);
    } else {
        std::string file = folder->real.native();
        file += fs::path::preferred_separator;
        file += name;
        // A symbolic link inside content/ must not lead outside it either.
        bool link = fs::is_symlink(fs::symlink_status(file, ec));
        ec.clear();  // a file that is not there is no link
        if (!link && folder->inside) return file;
        full = link ? fs::weakly_canonical(file, ec) : fs::path(file);
    }
    // Resolution failed, for instance on a link loop; the unresolved path goes back so that
    // RegularFile can name the reason.
    if (ec) return (root_ / rel).native();
    if (!Inside(full)) return std::nullopt;
    return full.native();
}

std::optional<std::string> Resources::Find(std::string_view relative) const {
    auto file = Follow(relative);
    if (!file) LogWarning("refused resource path outside content: " + std::string(relative));
    return file;
}

std::optional<fs::path> Resources::Resolve(std::string_view relative) const {
    if (auto file = Find(relative)) return fs::path(std::move(*file));
    return std::nullopt;
}

std::optional<fs::path> Resources::RegularFile(std::string_view relative, std::string* why) const {
    // These words are also compared: LoadText looks for "leaves content/", and LoadJson and
    // CheckReference look for "does not exist". Rewording one here means changing it there too.
    auto say = [&](const char* what) {
        if (why) *why = what;
        return std::nullopt;
    };
    auto file = Follow(relative);
    if (!file) return say("leaves content/");
    std::error_code ec;
    fs::file_status st = fs::status(*file, ec);
    if (ec && ec.value() == ELOOP) return say("is a link that loops");
    if (ec || st.type() == fs::file_type::not_found) {
        bool link = fs::is_symlink(fs::symlink_status(*file, ec));
        return say(link ? "is a link to nothing" : "does not exist");
    }
    switch (st.type()) {
        case fs::file_type::regular: return fs::path(std::move(*file));
        case fs::file_type::directory: return say("is a folder, not a file");
        case fs::file_type::fifo: return say("is a FIFO, not a regular file");
        case fs::file_type::character:
        case fs::file_type::block: return say("is a device, not a regular file");
        case fs::file_type::socket: return say("is a socket, not a regular file");
        default: return say("is not a regular file");
    }
}

std::optional<std::string> Resources::LoadText(std::string_view relative, std::string* why) const {
    std::string reason;
    // Checked before opening, because opening a FIFO for reading can block until something opens
    // it for writing.
    auto path = RegularFile(relative, &reason);
    if (!path) {
        if (reason == "leaves content/") LogWarning("refused resource path outside content: " + std::string(relative));
        if (why) *why = std::move(reason);
        return std::nullopt;
    }
    std::ifstream in(*path, std::ios::binary);
    if (!in) {
        if (why) *why = "cannot be read";
        return std::nullopt;
    }
    const std::string tooLarge = "is larger than " + std::to_string(kMaxFileBytes >> 20) + " MB, the most a content file may be";
    std::error_code ec;
    // Turns away a large file before reading it; if the size cannot be had, the limit inside the
    // loop still applies.
    if (uintmax_t size = fs::file_size(*path, ec); !ec && size > kMaxFileBytes) {
        if (why) *why = tooLarge;
        return std::nullopt;
    }
    std::string text;
    char chunk[1 << 14];
    // The last read usually falls short and fails, yet gcount still holds its bytes: 20000 bytes
    // arrive as 16384 and then 3616.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        text.append(chunk, static_cast<size_t>(in.gcount()));
        // A file that grows while it is read is cut off here too.
        if (text.size() > kMaxFileBytes) {
            if (why) *why = tooLarge;
            return std::nullopt;
        }
    }
    if (in.bad()) {
        if (why) *why = "cannot be read";
        return std::nullopt;
    }
    return text;
}

// The returned document belongs to cache_. "a" and "a.json" share one entry because the key
// carries the extension. Failures are not cached, so a later call tries the file again.
const nlohmann::json* Resources::LoadJson(std::string_view relative, std::string* error) {
    std::string key(relative);
    if (key.size() < 5 || key.compare(key.size() - 5, 5, ".json") != 0) key += ".json";
    if (auto it = cache_.find(key); it != cache_.end()) return it->second.get();
    std::string why;
    auto text = LoadText(key, &why);
    if (!text) {
        if (error) *error = key + ": " + (why == "does not exist" ? std::string("missing") : why);
        return nullptr;
    }
    if (JsonReader::Depth(*text) > kMaxJsonDepth) {
        if (error) *error = key + ": nests deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        return nullptr;
    }
    auto parsed = JsonReader::Parse(*text);
    if (parsed.is_discarded()) {
        if (error) *error = key + ": not valid JSON";
        return nullptr;
    }
    auto* raw = cache_.emplace(key, std::make_unique<nlohmann::json>(std::move(parsed))).first->second.get();
    return raw;
}

}  // namespace engine
