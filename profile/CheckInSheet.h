#pragma once
#include <array>
#include <string>

#include "engine/DateTime.h"
#include "engine/Locale.h"

namespace engine {
class Prefs;
}

// The seven-day check-in sheet and its rules, kept apart from the panel that shows it: the stored
// count of days signed, the short date the sheet was started ("checkDay") and each day's state. Days
// are whole local calendar days; the time of day never counts.
class CheckInSheet {
public:
    static constexpr int kDays = 7;
    static constexpr int rewardDay = 7;  // the cap of the day index: from then on no day is today
    enum State { Untouched = 0, Open = 1, Signed = 2 };

    int checkDayCount = 0;
    std::string checkDay;
    std::array<int, kDays> checkInRecords{};

    // The sheet as stored. A stored value the sheet cannot use (a state outside 0..2, a negative count,
    // a start date that does not read) is one log line and reads as untouched, 0, or, for the date,
    // today: the date is stored again so that the sheet goes on from today.
    static CheckInSheet Load(engine::Prefs& prefs, const engine::DateTime& today, engine::Language culture);
    // Every day's state, the count and the date, flushed.
    void Save(engine::Prefs& prefs) const;

    // The index of today in the sheet: 0 before the first sign-in, otherwise the whole days since the
    // start, at most rewardDay. A clock set back before the start gives a negative index: no day is today.
    int DiffDay(const engine::DateTime& today) const;
    // The states as the sheet shows them on day `diffDay`: a day before it that was not signed is open.
    std::array<int, kDays> Shown(int diffDay) const;

    enum class SignResult {
        Signed,         // today's day is signed and its reward is due
        AlreadySigned,  // the sheet was started and today is its first day (or the clock went back)
        SignedBefore,   // today's day was signed already
        NoToday,        // the sheet is over: no day of it is today
    };
    // Signs day `diffDay`: its state, the count, and on the first day the start date.
    SignResult Sign(int diffDay, const engine::DateTime& today, engine::Language culture);
    // A make-up of day `day` after a watched video: false when the day is not open on day `diffDay`.
    bool MakeUp(int day, int diffDay);
    int UntouchedDays() const;

    // The coins of day `day`: 200, 400, 600, 700, 900, 1000, 5000; 200 for any other index.
    static int GetReward(int day);
};
