/*
 * Converts between calendar fields, a count of local seconds since 1970-01-01, and text. Dates go
 * through day numbers in both directions, so adding seconds carries over months and leap years
 * without a loop. Parsing runs a small reader from left to right, and each parser ends by asking
 * for the end of the text and for Valid, so trailing characters and impossible dates give no
 * value.
 */
#include "engine/DateTime.h"

#include <cstdio>

namespace engine {

namespace {

bool IsLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// The month must be 1 to 12, as it indexes the table.
int DaysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// Rounds down where C++ division rounds towards zero: -1 by 86400 gives -1, not 0, which keeps
// times before 1970 on the right day.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Days from 1970-01-01 to a proleptic Gregorian date, and back (H. Hinnant's civil algorithms).
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // January and February count as the end of the year before, which puts the leap day last in
    // the year.
    y -= m <= 2;
    int64_t era = FloorDiv(y, 400);
    int64_t yoe = y - era * 400;
    int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era is 400 years, or 146097 days. For 1970-01-01 the year becomes 1969, era 4, year of
    // era 369, day of year 306 and day of era 135080; 584388 + 135080 - 719468 is 0.
    return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, DateTime& out) {
    z += 719468;
    int64_t era = FloorDiv(z, 146097);
    int64_t doe = z - era * 146097;
    int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    int64_t mp = (5 * doy + 2) / 153;
    out.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // Months are counted from March here: 0 is March, 9 is December, 10 is January.
    out.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    out.year = static_cast<int>(yoe + era * 400 + (out.month <= 2));
}

// A strict left-to-right reader of the culture forms.
class Reader {
  public:
    explicit Reader(std::string_view s) : s_(s) {}
    // A run of 1 to `most` digits; `digits` tells how many there were.
    bool Number(int& value, int& digits, int most = 4) {
        value = 0;
        digits = 0;
        while (pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '9' && digits < most) {
            value = value * 10 + (s_[pos_++] - '0');
            ++digits;
        }
        // A further digit after the longest run fails the read, so "20245" is no four-digit year
        // followed by a 5.
        return digits > 0 && !(pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '9');
    }
    bool Number(int& value) {
        int digits;
        return Number(value, digits);
    }
    bool Literal(std::string_view lit) {
        if (s_.substr(pos_, lit.size()) != lit) return false;
        pos_ += lit.size();
        return true;
    }
    bool AtEnd() const { return pos_ == s_.size(); }

  private:
    std::string_view s_;
    size_t pos_ = 0;
};

// "Y/M/D" (Chinese) or "M/D/Y" (English); `english` tells which it was.
bool ReadDate(Reader& r, DateTime& out, bool& english) {
    int a, b, c, da, dc;
    if (!r.Number(a, da) || !r.Literal("/") || !r.Number(b) || !r.Literal("/") || !r.Number(c, dc))
        return false;
    // The four-digit end is the year: "2024/5/17" is Chinese, "5/17/2024" English. Four digits at
    // both ends, or at neither, is refused.
    if (da == 4 && dc <= 2) {
        out.year = a, out.month = b, out.day = c;
        english = false;
    } else if (dc == 4 && da <= 2) {
        out.month = a, out.day = b, out.year = c;
        english = true;
    } else {
        return false;
    }
    return true;
}

}  // namespace

bool DateTime::Valid() const {
    // The month is tested before DaysInMonth uses it.
    return month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) && hour >= 0 &&
           hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

int64_t DateTime::DayNumber() const {
    return DaysFromCivil(year, month, day);
}

int64_t DateTime::Seconds() const {
    return DayNumber() * 86400 + hour * 3600 + minute * 60 + second;
}

DateTime DateTime::FromSeconds(int64_t seconds) {
    DateTime t;
    int64_t days = FloorDiv(seconds, 86400);
    // Between 0 and 86399 even before 1970: -1 second is day -1 with 86399 left, or 1969-12-31
    // 23:59:59.
    int64_t rest = seconds - days * 86400;
    CivilFromDays(days, t);
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest / 60 % 60);
    t.second = static_cast<int>(rest % 60);
    return t;
}

std::string DateTime::ShortDateText(Language culture) const {
    char buf[32];
    if (culture == Language::Chinese)
        std::snprintf(buf, sizeof buf, "%d/%d/%d", year, month, day);
    else
        std::snprintf(buf, sizeof buf, "%d/%d/%d", month, day, year);
    return buf;
}

std::string DateTime::Text(Language culture) const {
    char buf[48];
    if (culture == Language::Chinese) {
        std::snprintf(buf, sizeof buf, " %d:%02d:%02d", hour, minute, second);
    } else {
        // Hours 0 and 12 both show as 12, told apart by AM and PM.
        int h12 = hour % 12 == 0 ? 12 : hour % 12;
        std::snprintf(buf, sizeof buf, " %d:%02d:%02d %s", h12, minute, second, hour < 12 ? "AM" : "PM");
    }
    return ShortDateText(culture) + buf;
}

std::optional<DateTime> DateTime::ParseShortDate(std::string_view text) {
    Reader r(text);
    DateTime t;
    bool english;
    if (!ReadDate(r, t, english) || !r.AtEnd() || !t.Valid()) return std::nullopt;
    return t;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Reader r(text);
    DateTime t;
    bool english;
    if (!ReadDate(r, t, english) || !r.Literal(" ") || !r.Number(t.hour) || !r.Literal(":") ||
        !r.Number(t.minute) || !r.Literal(":") || !r.Number(t.second))
        return std::nullopt;
    if (english) {
        bool pm = r.Literal(" PM");
        if (!pm && !r.Literal(" AM")) return std::nullopt;
        if (t.hour < 1 || t.hour > 12) return std::nullopt;
        // Undoes the twelve-hour form: 12 AM becomes 0, 12 PM stays 12, 2 PM becomes 14.
        t.hour = t.hour % 12 + (pm ? 12 : 0);
    }
    if (!r.AtEnd() || !t.Valid()) return std::nullopt;
    return t;
}

std::string DateTime::IsoText() const {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour, minute, second);
    return buf;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    Reader r(text);
    DateTime t;
    // The digit counts hold the text to the padded form, so "2026-1-5" is refused. Nine digits,
    // the most a year may have, still fit an int.
    int dy, dm, dd, dh, dmi, ds;
    // A clock set past 9999 writes a longer year; it must read back, or every refill would fail.
    if (!r.Number(t.year, dy, 9) || dy < 4 || (dy > 4 && text[0] == '0') || !r.Literal("-") || !r.Number(t.month, dm) || dm != 2 ||
        !r.Literal("-") || !r.Number(t.day, dd) || dd != 2 || !r.Literal("T") || !r.Number(t.hour, dh) ||
        dh != 2 || !r.Literal(":") || !r.Number(t.minute, dmi) || dmi != 2 || !r.Literal(":") ||
        !r.Number(t.second, ds) || ds != 2 || !r.AtEnd() || !t.Valid())
        return std::nullopt;
    return t;
}

}  // namespace engine
