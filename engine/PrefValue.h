#pragma once
#include <string>
#include <string_view>
#include <variant>

#include "engine/Prefs.h"

namespace engine {

// One stored setting together with the type it was written with; the conversions follow the rule
// documented on Prefs.
class PrefValue {
  public:
    PrefValue() = default;
    explicit PrefValue(int v) : value_(v) {}
    explicit PrefValue(float v) : value_(v) {}
    explicit PrefValue(std::string v) : value_(std::move(v)) {}

    PrefType type() const;
    int AsInt(int def) const;
    float AsFloat(float def) const;
    std::string AsString(std::string_view def) const;

    const std::variant<int, float, std::string>& value() const { return value_; }

  private:
    std::variant<int, float, std::string> value_;
};

}  // namespace engine
