/*
 * Plays a seven-day check-in sheet through with prefs held in memory and fixed dates in place of
 * the clock. SignOn reloads the sheet, asks for the day's index, signs it and saves, so state
 * passes between sign-ins only through the prefs. Days are counted from the date stored under
 * checkDay, and the index selects both the record to sign and the reward. Make-ups and damaged
 * values are tested on a loaded sheet directly.
 */
#include <gtest/gtest.h>

#include "engine/DateTime.h"
#include "engine/MemoryPrefs.h"
#include "profile/CheckInSheet.h"

namespace {

using Result = CheckInSheet::SignResult;
constexpr auto kEn = engine::Language::English;
const engine::DateTime kDay0{2027, 1, 2, 23, 59, 30};

// Adds whole days as seconds, so n may cross a month or year or be negative: Day(2, 6) is 4
// January at 06:00 and Day(-3) is 30 December 2026 at noon.
engine::DateTime Day(int n, int hour = 12) {
    return engine::DateTime::FromSeconds(engine::DateTime{2027, 1, 2, hour, 0, 0}.Seconds() + n * 86400);
}

// One sign-in on `today` as the panel does it: read, sign, store.
Result SignOn(engine::MemoryPrefs& prefs, const engine::DateTime& today, int* reward = nullptr) {
    CheckInSheet sheet = CheckInSheet::Load(prefs, today, kEn);
    int day = sheet.DiffDay(today);
    Result r = sheet.Sign(day, today, kEn);
    // Only a successful sign writes the reward; after a refusal the caller's variable keeps its
    // earlier value.
    if (r == Result::Signed && reward) *reward = CheckInSheet::GetReward(day);
    sheet.Save(prefs);
    return r;
}

TEST(CheckInSheet, ThreeCalendarDaysInARowPayTheirDaysAndTheFirstDayOnlyOnce) {
    engine::MemoryPrefs prefs;
    int reward = 0;
    EXPECT_EQ(SignOn(prefs, kDay0, &reward), Result::Signed);
    EXPECT_EQ(reward, 200);
    EXPECT_EQ(SignOn(prefs, kDay0), Result::AlreadySigned);
    // Thirty-one seconds later it is the next calendar day, whatever the hour.
    EXPECT_EQ(SignOn(prefs, kDay0.AddSeconds(31), &reward), Result::Signed);
    EXPECT_EQ(reward, 400);
    EXPECT_EQ(SignOn(prefs, Day(2, 6), &reward), Result::Signed);
    EXPECT_EQ(reward, 600);
    // A repeat on the first day gives AlreadySigned, but on a later day it gives SignedBefore.
    EXPECT_EQ(SignOn(prefs, Day(2, 22)), Result::SignedBefore);
    EXPECT_EQ(prefs.GetInt("checkDayCount"), 3);
    EXPECT_EQ(prefs.GetString("checkDay"), "1/2/2027");
    // A signed day is stored as 2, so three sign-ins leave 2, 2, 2, 0, 0, 0, 0.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(prefs.GetInt("CheckInRecord" + std::to_string(i)), i < 3 ? 2 : 0) << i;
}

struct DayCase {
    const char* what;
    engine::DateTime today;
    int diffDay;
    Result sign;
};

TEST(CheckInSheet, TheDayIndexCountsWholeCalendarDaysAndIsCappedOrEmpty) {
    const DayCase cases[] = {
        {"same day, later hour", Day(0, 23), 0, Result::AlreadySigned},
        {"next day at midnight", Day(1, 0), 1, Result::Signed},
        {"sixth day", Day(6), 6, Result::Signed},
        {"seventh day on", Day(7), 7, Result::NoToday},
        {"years ahead", Day(3650), 7, Result::NoToday},
        {"clock set back", Day(-3), -1, Result::AlreadySigned},
    };
    for (const DayCase& c : cases) {
        engine::MemoryPrefs prefs;
        ASSERT_EQ(SignOn(prefs, Day(0)), Result::Signed);
        CheckInSheet sheet = CheckInSheet::Load(prefs, c.today, kEn);
        EXPECT_EQ(sheet.DiffDay(c.today), c.diffDay) << c.what;
        EXPECT_EQ(sheet.Sign(sheet.DiffDay(c.today), c.today, kEn), c.sign) << c.what;
    }
}

TEST(CheckInSheet, AMissedDayIsOpenForAMakeUpOnceAndTheCountStays) {
    engine::MemoryPrefs prefs;
    SignOn(prefs, Day(0));
    CheckInSheet sheet = CheckInSheet::Load(prefs, Day(3), kEn);
    auto shown = sheet.Shown(3);
    EXPECT_EQ(shown[0], CheckInSheet::Signed);
    EXPECT_EQ(shown[1], CheckInSheet::Open);
    EXPECT_EQ(shown[2], CheckInSheet::Open);
    EXPECT_EQ(shown[3], CheckInSheet::Untouched);  // today: its sign button
    EXPECT_EQ(shown[4], CheckInSheet::Untouched);  // days to come cannot be made up
    EXPECT_FALSE(sheet.MakeUp(4, 3));
    EXPECT_FALSE(sheet.MakeUp(0, 3));
    EXPECT_TRUE(sheet.MakeUp(2, 3));
    EXPECT_FALSE(sheet.MakeUp(2, 3));
    // The count covers sign-ins only: the make-up of day 2 leaves it at the 1 from day 0.
    EXPECT_EQ(sheet.checkDayCount, 1);
    // From the seventh day on every day left is open for a make-up.
    EXPECT_TRUE(sheet.MakeUp(6, 7));
}

TEST(CheckInSheet, BadStoredValuesReadAsAFreshDayOneLineEach) {
    engine::MemoryPrefs prefs;
    prefs.SetInt("checkDayCount", 2);
    prefs.SetString("checkDay", "yesterday-ish");
    prefs.SetInt("CheckInRecord1", 9);
    CheckInSheet sheet = CheckInSheet::Load(prefs, Day(4), kEn);
    EXPECT_EQ(sheet.checkInRecords[1], CheckInSheet::Untouched);
    // No Save has run here: Load itself writes today's date, 6 January for Day(4), over the
    // unreadable one, and counting restarts from it.
    EXPECT_EQ(prefs.GetString("checkDay"), "1/6/2027");
    EXPECT_EQ(sheet.DiffDay(Day(4)), 0);
    EXPECT_EQ(sheet.DiffDay(Day(5)), 1);
}

TEST(CheckInSheet, RewardsByDay) {
    const int expected[] = {200, 400, 600, 700, 900, 1000, 5000};
    for (int d = 0; d < 7; ++d) EXPECT_EQ(CheckInSheet::GetReward(d), expected[d]) << d;
    // Indexes outside 0 to 6 pay the first day's 200; DiffDay can return such values, 7 when
    // capped and -1 when the clock is set back.
    EXPECT_EQ(CheckInSheet::GetReward(7), 200);
    EXPECT_EQ(CheckInSheet::GetReward(-1), 200);
}

}  // namespace
