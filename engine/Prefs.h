#pragma once
#include <string>
#include <string_view>

namespace engine {

// The stored settings: ints, floats and strings by key; a missing key yields the caller's default.
class Prefs {
public:
    virtual ~Prefs() = default;
    virtual int GetInt(std::string_view key, int def = 0) = 0;
    virtual float GetFloat(std::string_view key, float def = 0) = 0;
    virtual std::string GetString(std::string_view key, std::string_view def = "") = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Flushes what is written to durable storage.
    virtual void Save() = 0;
};

}  // namespace engine
