#include "sim/WatchedPrefs.h"

#include <cmath>

void WatchedPrefs::SetInt(std::string_view key, int value) {
    inner_.SetInt(key, value);
    watcher_(key, value);
}

void WatchedPrefs::SetFloat(std::string_view key, float value) {
    inner_.SetFloat(key, value);
    // Written as the float reads back at 4 decimals: stable text without float noise. NaN and the
    // infinities have no JSON number and are told as null.
    double v = value;
    watcher_(key, std::isfinite(v) ? nlohmann::json(std::round(v * 10000.0) / 10000.0) : nlohmann::json());
}

void WatchedPrefs::SetString(std::string_view key, std::string_view value) {
    inner_.SetString(key, value);
    watcher_(key, std::string(value));
}

void WatchedPrefs::DeleteKey(std::string_view key) {
    bool had = inner_.HasKey(key);
    inner_.DeleteKey(key);
    if (had) watcher_(key, nullptr);
}

void WatchedPrefs::DeleteAll() {
    std::vector<std::string> keys = inner_.Keys();
    inner_.DeleteAll();
    for (const std::string& k : keys) watcher_(k, nullptr);
}
