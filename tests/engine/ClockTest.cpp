/*
 * Checks calendar arithmetic and the date texts of two languages, then the clocks that hand out
 * DateTime values. A table pairs moments with their expected English and Chinese texts, which are
 * written, parsed back and compared. Bad texts must yield nullopt rather than a corrected date.
 * The fixed clock moves only when told to, so its results are exact, while the system clock can
 * only be checked for plausibility.
 */
#include <gtest/gtest.h>

#include "engine/FixedClock.h"
#include "engine/SystemClock.h"

using namespace engine;

namespace {

struct Texts {
    DateTime t;
    const char* english;
    const char* chinese;
};

// The rows cover the edges of the 12-hour clock: midnight is 12 AM in English but hour 0 in
// Chinese, and the hour after noon stays 12 with PM. The last row is a leap day.
const Texts kTexts[] = {
    {{2024, 5, 17, 14, 3, 9}, "5/17/2024 2:03:09 PM", "2024/5/17 14:03:09"},
    {{2024, 1, 1, 0, 0, 0}, "1/1/2024 12:00:00 AM", "2024/1/1 0:00:00"},
    {{2023, 12, 31, 12, 59, 59}, "12/31/2023 12:59:59 PM", "2023/12/31 12:59:59"},
    {{2024, 2, 29, 23, 5, 0}, "2/29/2024 11:05:00 PM", "2024/2/29 23:05:00"},
};

TEST(DateTime, CultureTextsReadBackInEitherCulture) {
    for (const Texts& c : kTexts) {
        SCOPED_TRACE(c.chinese);
        EXPECT_EQ(c.t.Text(Language::English), c.english);
        EXPECT_EQ(c.t.Text(Language::Chinese), c.chinese);
        // Parse is not told the language; the form of the text decides.
        EXPECT_EQ(DateTime::Parse(c.english), c.t);
        EXPECT_EQ(DateTime::Parse(c.chinese), c.t);
        // The time fields stay zero, as a short date reads back as midnight.
        DateTime date{c.t.year, c.t.month, c.t.day};
        EXPECT_EQ(DateTime::ParseShortDate(c.t.ShortDateText(Language::English)), date);
        EXPECT_EQ(DateTime::ParseShortDate(c.t.ShortDateText(Language::Chinese)), date);
    }
}

TEST(DateTime, ImpossibleOrForeignTextsDoNotRead) {
    // Besides impossible dates and hours, these mix the two forms: a month-first text without AM
    // or PM, a year-first one with PM. A trailing space or a year not of four digits is refused
    // too.
    for (const char* text :
         {"", "garbage", "2024/2/30 1:00:00", "2023/2/29 1:00:00", "13/1/2024 1:00:00 PM",
          "5/17/2024 13:00:00 PM", "5/17/2024 0:00:00 AM", "5/17/2024 2:03:09", "2024/5/17 2:03:09 PM",
          "2024/5/17 24:00:00", "2024/5/17 14:60:00", "2024/5/17 14:03:09 ", "2024-05-17 14:03:09",
          "20240/5/17 1:00:00", "5/17/24 1:00:00 PM"}) {
        EXPECT_EQ(DateTime::Parse(text), std::nullopt) << text;
    }
    for (const char* text : {"2024/5/17 14:03:09", "2024/13/1", "0/1/2024", "2024/5/"})
        EXPECT_EQ(DateTime::ParseShortDate(text), std::nullopt) << text;
}

TEST(DateTime, DayNumbersAndSecondsFollowTheCalendar) {
    EXPECT_EQ((DateTime{1970, 1, 1}).DayNumber(), 0);
    EXPECT_EQ((DateTime{1969, 12, 31}).DayNumber(), -1);
    // 2000 is a leap year, 1900 and 2100 are not.
    EXPECT_EQ((DateTime{2000, 3, 1}).DayNumber() - (DateTime{2000, 2, 28}).DayNumber(), 2);
    EXPECT_EQ((DateTime{1900, 3, 1}).DayNumber() - (DateTime{1900, 2, 28}).DayNumber(), 1);
    EXPECT_EQ((DateTime{2100, 3, 1}).DayNumber() - (DateTime{2100, 2, 28}).DayNumber(), 1);
    // The time of day does not count towards whole days.
    EXPECT_EQ((DateTime{2024, 5, 18, 0, 0, 1}).DayNumber() - (DateTime{2024, 5, 17, 23, 59, 59}).DayNumber(),
              1);
    // 10 seconds reach midnight and the new year, and the other 640 make 10:40.
    EXPECT_EQ((DateTime{2023, 12, 31, 23, 59, 50}).AddSeconds(650), (DateTime{2024, 1, 1, 0, 10, 40}));
    // Negative counts must round down to the day before, and two of these values do not fit in 32
    // bits.
    for (int64_t s : {int64_t{0}, int64_t{-1}, int64_t{951782399}, int64_t{4107542400}, int64_t{-2208988800}})
        EXPECT_EQ(DateTime::FromSeconds(s).Seconds(), s) << s;
}

TEST(Clock, FixedClockStandsStillAndAddsUpFractions) {
    FixedClock clock({2024, 5, 17, 23, 59, 59});
    EXPECT_EQ(clock.Now(), (DateTime{2024, 5, 17, 23, 59, 59}));
    clock.Advance(0.6);
    EXPECT_EQ(clock.Now().second, 59);
    clock.Advance(0.6);
    EXPECT_EQ(clock.Now(), (DateTime{2024, 5, 18, 0, 0, 0}));
    // The clock stood 0.2 s past midnight, not on it. Had that fraction been dropped, going back
    // 1.2 s would show second 58.
    clock.Advance(-1.2);
    EXPECT_EQ(clock.Now(), (DateTime{2024, 5, 17, 23, 59, 59}));
    clock.Set({2025, 1, 1});
    EXPECT_EQ(clock.Now(), (DateTime{2025, 1, 1}));
}

TEST(Clock, SystemClockGivesAValidRecentLocalTime) {
    DateTime now = SystemClock().Now();
    EXPECT_TRUE(now.Valid());
    EXPECT_GE(now.year, 2024);
}

}  // namespace
