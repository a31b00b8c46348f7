#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Prefs.h"

// Stored settings that tell a watcher of every write: the value written (an int, a float or a string),
// or null for a deleted key. Reads go to the inner store untold.
class WatchedPrefs : public engine::Prefs {
  public:
    using Watcher = std::function<void(std::string_view key, const nlohmann::json& value)>;
    WatchedPrefs(engine::Prefs& inner, Watcher watcher) : inner_(inner), watcher_(std::move(watcher)) {}

    int GetInt(std::string_view key, int def = 0) override { return inner_.GetInt(key, def); }
    float GetFloat(std::string_view key, float def = 0) override { return inner_.GetFloat(key, def); }
    std::string GetString(std::string_view key, std::string_view def = "") override {
        return inner_.GetString(key, def);
    }
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) override { return inner_.HasKey(key); }
    engine::PrefType TypeOf(std::string_view key) override { return inner_.TypeOf(key); }
    std::vector<std::string> Keys() override { return inner_.Keys(); }
    void DeleteKey(std::string_view key) override;
    // Told as one deletion per key that was there.
    void DeleteAll() override;
    void Save() override { inner_.Save(); }

  private:
    engine::Prefs& inner_;
    Watcher watcher_;
};
