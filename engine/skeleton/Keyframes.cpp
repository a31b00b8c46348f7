/*
 * Reads keyframe lists from JSON and samples them at a given time. ReadKeys checks each key with
 * ReadKeyTime and ReadCurve and collects problems in a list instead of stopping, so one pass can
 * report several. SampleKeys then relies on the time order checked there and blends neighbouring
 * keys through ApplyCurve.
 */
#include "engine/skeleton/Keyframes.h"

#include <cmath>

namespace engine {

using json = nlohmann::json;

float ApplyCurve(Curve curve, float t) {
    switch (curve) {
        case Curve::Linear: return t;
        // Holds the earlier key's value; the jump comes when SampleKeys moves on to the next key.
        case Curve::Stepped: return 0;
        case Curve::EaseIn: return t * t * t;
        case Curve::EaseOut: { float u = 1 - t; return 1 - u * u * u; }
        // Two cubic halves that meet at 0.5: t = 0.25 gives 0.0625 and t = 0.75 gives 0.9375.
        case Curve::EaseInOut: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
    }
    return t;
}

Vec2 SampleKeys(const std::vector<Key>& keys, float time) {
    // Counts the keys at or before the time, so of several keys with the same time the last one
    // wins.
    size_t i = 0;
    while (i < keys.size() && keys[i].time <= time) ++i;
    if (i == 0) return {keys.front().x, keys.front().y};
    const Key& a = keys[i - 1];
    if (i >= keys.size()) return {a.x, a.y};
    const Key& b = keys[i];
    float span = b.time - a.time;
    // The curve belongs to the earlier key. With linear keys x = 0 at 0 s and x = 10 at 2 s, time
    // 0.5 gives f = 0.25 and x = 2.5.
    float f = span > 0 ? ApplyCurve(a.curve, (time - a.time) / span) : 1;
    return {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f};
}

Curve ReadCurve(const json& key, const std::string& file, const std::string& where, std::vector<std::string>& errors) {
    auto it = key.find("curve");
    if (it == key.end()) return Curve::Linear;
    // A curve that is not a string becomes an empty name and is reported below like an unknown
    // one.
    std::string c = it->is_string() ? it->get<std::string>() : "";
    if (c == "linear") return Curve::Linear;
    if (c == "stepped") return Curve::Stepped;
    if (c == "easeIn") return Curve::EaseIn;
    if (c == "easeOut") return Curve::EaseOut;
    if (c == "easeInOut") return Curve::EaseInOut;
    errors.push_back(file + ": " + where + ".curve: unknown curve \"" + c + "\" (linear, stepped, easeIn, easeOut, easeInOut)");
    return Curve::Linear;
}

bool ReadKeyTime(const json& key, float duration, float previous, float& time, const std::string& file,
                 const std::string& where, std::vector<std::string>& errors) {
    if (!key.is_object()) {
        errors.push_back(file + ": " + where + ": expected an object");
        return false;
    }
    auto it = key.find("time");
    if (it == key.end() || !it->is_number()) {
        errors.push_back(file + ": " + where + ".time: missing or not a number");
        return false;
    }
    time = it->get<float>();
    // A badly placed time is reported but still returns true, so the caller goes on to check the
    // key's other fields. The small tolerance admits a last key that rounding puts just past the
    // duration.
    if (time < 0 || time > duration + 1e-4f) errors.push_back(file + ": " + where + ".time: outside the animation's duration");
    else if (time < previous) errors.push_back(file + ": " + where + ".time: keys must be in time order");
    return true;
}

void ReadKeys(const json& list, float duration, const char* single, float fallback, std::vector<Key>& out,
              const std::string& file, const std::string& where, std::vector<std::string>& errors) {
    if (!list.is_array()) {
        errors.push_back(file + ": " + where + ": expected a list of keys");
        return;
    }
    float previous = 0;
    for (size_t k = 0; k < list.size(); ++k) {
        std::string kw = where + "[" + std::to_string(k) + "]";
        Key key;
        // A key without a usable time is dropped, and the next one is compared with the last time
        // that was read.
        if (!ReadKeyTime(list[k], duration, previous, key.time, file, kw, errors)) continue;
        previous = key.time;
        auto number = [&](const char* name, float& v) {
            auto it = list[k].find(name);
            if (it == list[k].end()) v = fallback;
            else if (it->is_number()) v = it->get<float>();
            else errors.push_back(file + ": " + kw + "." + name + ": expected a number");
        };
        for (auto& [name, v] : list[k].items()) {
            bool known = name == "time" || name == "curve" || (single ? name == single : (name == "x" || name == "y"));
            if (!known) errors.push_back(file + ": " + kw + "." + name + ": unknown key");
        }
        if (single) number(single, key.x);
        else {
            number("x", key.x);
            number("y", key.y);
        }
        key.curve = ReadCurve(list[k], file, kw, errors);
        out.push_back(key);
    }
}

}  // namespace engine
