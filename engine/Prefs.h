#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The kind a stored setting was last written with; None when the key is absent.
enum class PrefType { None, Int, Float, String };

// The stored settings: ints, floats and strings by key; a missing key yields the caller's default.
// Each key remembers the type it was written with. Reading it with another type: ints and floats
// convert to each other (a float rounds to the nearest int, clamped to the int range; NaN gives the
// default), while text and numbers never convert: the read yields the caller's default.
class Prefs {
  public:
    virtual ~Prefs() = default;
    virtual int GetInt(std::string_view key, int def = 0) = 0;
    virtual float GetFloat(std::string_view key, float def = 0) = 0;
    virtual std::string GetString(std::string_view key, std::string_view def = "") = 0;
    // Writing a key with another type replaces both its value and its type.
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) = 0;
    virtual PrefType TypeOf(std::string_view key) = 0;
    // Every key, in byte order (state dumps).
    virtual std::vector<std::string> Keys() = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Flushes what is written to durable storage.
    virtual void Save() = 0;
};

}  // namespace engine
