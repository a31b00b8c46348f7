/*
 * Reads a stored setting as the type a caller asks for, by looking at which alternative the
 * variant holds. Numbers convert to each other, and a mismatch with text ends in the caller's
 * default.
 */
#include "engine/PrefValue.h"

#include <climits>
#include <cmath>

namespace engine {

// The indices follow the order of the variant's alternatives, so reordering those means changing
// the cases too.
PrefType PrefValue::type() const {
    switch (value_.index()) {
        case 0:
            return PrefType::Int;
        case 1:
            return PrefType::Float;
        default:
            return PrefType::String;
    }
}

int PrefValue::AsInt(int def) const {
    if (auto* i = std::get_if<int>(&value_)) return *i;
    if (auto* f = std::get_if<float>(&value_)) {
        if (std::isnan(*f)) return def;
        // Ties round away from zero (2.5 gives 3, -2.5 gives -3). Double holds INT_MAX exactly,
        // where float would round it up to 2^31, and the limits are tested first because casting
        // an out-of-range value is undefined.
        double r = std::round(static_cast<double>(*f));
        if (r >= static_cast<double>(INT_MAX)) return INT_MAX;
        if (r <= static_cast<double>(INT_MIN)) return INT_MIN;
        return static_cast<int>(r);
    }
    return def;
}

float PrefValue::AsFloat(float def) const {
    if (auto* f = std::get_if<float>(&value_)) return *f;
    if (auto* i = std::get_if<int>(&value_)) return static_cast<float>(*i);
    return def;
}

std::string PrefValue::AsString(std::string_view def) const {
    if (auto* s = std::get_if<std::string>(&value_)) return *s;
    return std::string(def);
}

}  // namespace engine
