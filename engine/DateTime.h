#pragma once
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Locale.h"

namespace engine {

// A local calendar date and time of day to whole seconds, as the device clock shows it. Arithmetic
// counts every day as 86,400 s, like local wall-clock subtraction does.
struct DateTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;

    bool Valid() const;
    // Days since 1970-01-01 of the date alone (the time of day dropped); whole days between two
    // dates are the difference of their day numbers.
    int64_t DayNumber() const;
    // Seconds since 1970-01-01 00:00:00 on the same local scale.
    int64_t Seconds() const;
    static DateTime FromSeconds(int64_t seconds);
    DateTime AddSeconds(int64_t seconds) const { return FromSeconds(Seconds() + seconds); }

    // Texts in the device culture. English: "5/17/2024 2:03:09 PM" and "5/17/2024";
    // Chinese: "2024/5/17 14:03:09" and "2024/5/17".
    std::string Text(Language culture) const;
    std::string ShortDateText(Language culture) const;
    // Reads either culture's form back (the two cannot be mistaken for each other, so a stamp written
    // before the device language changed still reads); nothing for any other text or an impossible date.
    static std::optional<DateTime> Parse(std::string_view text);
    static std::optional<DateTime> ParseShortDate(std::string_view text);
    // ISO 8601 local date and time, "2026-12-25T09:05:07": one form whatever the device culture, for
    // stamps that are stored and read back. ParseIso takes exactly that form, a year past 9999 with
    // its longer number included.
    std::string IsoText() const;
    static std::optional<DateTime> ParseIso(std::string_view text);

    auto operator<=>(const DateTime&) const = default;
};

}  // namespace engine
