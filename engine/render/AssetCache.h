#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/JsonReader.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {

// Parsed content files of one kind ("<path>.json" under content/), shared by everything that draws
// them. An entry is parsed again when its file changes; a broken file is logged once and yields null.
template <class T>
class AssetCache {
public:
    // Takes the parsed file, which it may keep parts of.
    using Parser = std::shared_ptr<const T> (*)(nlohmann::json, const std::string& file, std::vector<std::string>& errors);

    explicit AssetCache(Parser parse) : parse_(parse) {}

    // Whether Get looks at the file each time to notice changes (the default). Runs whose content
    // cannot change under them (the simulator, benchmarks) turn it off: then a file is read once and
    // later Gets touch no file system at all.
    bool watchFiles = true;

    std::shared_ptr<const T> Get(Resources& resources, std::string_view path) {
        bool suffixed = path.size() >= 5 && path.substr(path.size() - 5) == ".json";
        // The lookup key is built in a kept buffer, so a hit allocates nothing.
        lookup_.assign(resources.root().native()).append(1, '\n').append(path);
        if (!suffixed) lookup_ += ".json";
        if (!watchFiles)
            if (auto it = known_.find(lookup_); it != known_.end()) return it->second;
        std::string known = lookup_;
        std::string key(path);
        if (!suffixed) key += ".json";
        auto full = resources.Resolve(key);
        if (!full) return nullptr;
        std::error_code ec;
        auto time = std::filesystem::last_write_time(*full, ec);
        auto size = ec ? 0 : std::filesystem::file_size(*full, ec);
        std::string id = full->string();
        auto it = entries_.find(id);
        if (it != entries_.end() && !ec && it->second.time == time && it->second.size == size)
            return known_[known] = it->second.value;
        Entry entry{time, size, nullptr};
        std::vector<std::string> errors;
        auto text = resources.LoadText(key);
        if (!text) {
            errors.push_back(key + ": missing");
        } else {
            auto parsed = JsonReader::Parse(*text);
            if (parsed.is_discarded()) errors.push_back(key + ": not valid JSON");
            else entry.value = parse_(std::move(parsed), key, errors);
        }
        for (auto& e : errors) LogWarning(e);
        entries_[id] = entry;
        return known_[known] = entry.value;
    }

    // Parses without caching or logging: the problems, none when the file is sound.
    std::vector<std::string> Check(Resources& resources, std::string_view path) const {
        std::string key(path);
        if (key.size() < 5 || key.compare(key.size() - 5, 5, ".json") != 0) key += ".json";
        std::vector<std::string> errors;
        auto text = resources.LoadText(key);
        if (!text) return {key + ": missing"};
        auto parsed = JsonReader::Parse(*text);
        if (parsed.is_discarded()) return {key + ": not valid JSON"};
        parse_(std::move(parsed), key, errors);
        return errors;
    }

private:
    struct Entry {
        std::filesystem::file_time_type time;
        std::uintmax_t size = 0;
        std::shared_ptr<const T> value;
    };
    Parser parse_;
    std::map<std::string, Entry, std::less<>> entries_;
    std::map<std::string, std::shared_ptr<const T>, std::less<>> known_;  // by content root and path
    std::string lookup_;
};

}  // namespace engine
