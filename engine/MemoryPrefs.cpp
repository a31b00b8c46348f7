/*
 * Serves typed settings from an in-memory map. Getters look a key up through Find and setters
 * store through Put, so a key holds one value, whose type is that of the last write.
 */
#include "engine/MemoryPrefs.h"

namespace engine {

// The pointer stays valid until its key is deleted, as map nodes do not move when others are
// added.
const PrefValue* MemoryPrefs::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

void MemoryPrefs::Put(std::string_view key, PrefValue value) {
    // Searching by string_view first means a key string is built only for a new entry.
    auto it = values_.find(key);
    if (it == values_.end())
        values_.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
}

int MemoryPrefs::GetInt(std::string_view key, int def) {
    const PrefValue* v = Find(key);
    // A missing key gives def; for a stored value of another type, AsInt decides with def at hand.
    return v ? v->AsInt(def) : def;
}

float MemoryPrefs::GetFloat(std::string_view key, float def) {
    const PrefValue* v = Find(key);
    return v ? v->AsFloat(def) : def;
}

std::string MemoryPrefs::GetString(std::string_view key, std::string_view def) {
    const PrefValue* v = Find(key);
    return v ? v->AsString(def) : std::string(def);
}

void MemoryPrefs::SetInt(std::string_view key, int value) {
    Put(key, PrefValue(value));
}
void MemoryPrefs::SetFloat(std::string_view key, float value) {
    Put(key, PrefValue(value));
}
void MemoryPrefs::SetString(std::string_view key, std::string_view value) {
    Put(key, PrefValue(std::string(value)));
}

bool MemoryPrefs::HasKey(std::string_view key) {
    return Find(key) != nullptr;
}

PrefType MemoryPrefs::TypeOf(std::string_view key) {
    const PrefValue* v = Find(key);
    return v ? v->type() : PrefType::None;
}

// Returns copies in the map's sorted order, so the caller may delete keys while going through
// them.
std::vector<std::string> MemoryPrefs::Keys() {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (auto& [k, v] : values_) keys.push_back(k);
    return keys;
}

void MemoryPrefs::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

void MemoryPrefs::DeleteAll() {
    values_.clear();
}

}  // namespace engine
