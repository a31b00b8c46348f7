#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/FieldVisitor.h"
#include "engine/Math.h"

namespace engine {

// How a keyframe's value moves towards the next key.
enum class Curve { Linear, Stepped, EaseIn, EaseOut, EaseInOut };

// Eased fraction 0..1 for a fraction 0..1 of the way between two keys.
float ApplyCurve(Curve curve, float t);

// A keyframe of one or two numbers (rotations and alphas use x).
struct Key {
    float time = 0;
    float x = 0, y = 0;
    Curve curve = Curve::Linear;
};

// The value at `time`: the first key's before it, the last key's after it. Keys must not be empty.
Vec2 SampleKeys(const std::vector<Key>& keys, float time);

// Reads [{"time", "value" | "x", "y", "curve"}] into keys: times within 0..duration, in order.
// `single` names the one-number field ("value"), or null for x/y keys. Missing numbers take
// `fallback`. Problems are appended as "file: where[i].field: what".
void ReadKeys(const nlohmann::json& list, float duration, const char* single, float fallback, std::vector<Key>& out,
              const std::string& file, const std::string& where, std::vector<std::string>& errors);

// Reads a key's "curve" name; problems appended as above.
Curve ReadCurve(const nlohmann::json& key, const std::string& file, const std::string& where, std::vector<std::string>& errors);

// Checks a key's "time"; false when it has none.
bool ReadKeyTime(const nlohmann::json& key, float duration, float previous, float& time, const std::string& file,
                 const std::string& where, std::vector<std::string>& errors);

}  // namespace engine

ENGINE_ENUM_NAMES(engine::Curve, "linear", "stepped", "easeIn", "easeOut", "easeInOut");
