/*
 * Implements the Prefs interface over a private map, which subclasses reach through Find and Put.
 */
#pragma once
#include <map>

#include "engine/PrefValue.h"
#include "engine/Prefs.h"

namespace engine {

// Stored settings held in memory only: tests, the simulator, and the fallback when no store opens.
class MemoryPrefs : public Prefs {
  public:
    int GetInt(std::string_view key, int def = 0) override;
    float GetFloat(std::string_view key, float def = 0) override;
    std::string GetString(std::string_view key, std::string_view def = "") override;
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) override;
    PrefType TypeOf(std::string_view key) override;
    std::vector<std::string> Keys() override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    // Nothing lies behind the map, so there is nothing to write out.
    void Save() override {}

  protected:
    // Null when the key is absent.
    const PrefValue* Find(std::string_view key) const;
    void Put(std::string_view key, PrefValue value);

  private:
    // The transparent comparator lets find take a string_view; with the default one those calls
    // would not compile.
    std::map<std::string, PrefValue, std::less<>> values_;
};

}  // namespace engine
