/*
 * Loads the check-in sheet from the stored settings, applies its rules in memory and writes it
 * back. The day index from DiffDay is what Shown, Sign and MakeUp expect. Sign and MakeUp change
 * only the object, so a caller must follow a success with Save to keep it.
 */
#include "profile/CheckInSheet.h"

#include <algorithm>
#include <optional>

#include "engine/Log.h"
#include "profile/StoredKeys.h"

CheckInSheet CheckInSheet::Load(engine::Prefs& prefs, const engine::DateTime& today, engine::Language culture) {
    CheckInSheet sheet;
    sheet.checkDayCount = StoredKeys::kCheckDayCount.ReadInt(prefs);
    if (sheet.checkDayCount < 0) {
        engine::LogWarning("check-in: \"checkDayCount\" holds " + std::to_string(sheet.checkDayCount) +
                           "; it counts as 0");
        sheet.checkDayCount = 0;
    }
    sheet.checkDay = StoredKeys::kCheckDay.ReadString(prefs);
    for (int i = 0; i < kDays; ++i) {
        int state = StoredKeys::kCheckInRecord.ReadInt(prefs, i);
        if (state < Untouched || state > Signed) {
            engine::LogWarning("check-in: \"" + StoredKeys::kCheckInRecord.Key(i) + "\" holds " +
                               std::to_string(state) + "; the day counts as untouched");
            state = Untouched;
        }
        sheet.checkInRecords[static_cast<size_t>(i)] = state;
    }
    // Before the first sign-in there is no start date to read, so the date is checked only once a
    // day has been signed.
    if (sheet.checkDayCount >= 1 && !engine::DateTime::ParseShortDate(sheet.checkDay)) {
        std::string written = today.ShortDateText(culture);
        engine::LogWarning("check-in: \"checkDay\" holds \"" + sheet.checkDay + "\", which is no date; the sheet goes on from " + written);
        sheet.checkDay = written;
        StoredKeys::kCheckDay.WriteString(prefs, written);
    }
    return sheet;
}

void CheckInSheet::Save(engine::Prefs& prefs) const {
    for (int i = 0; i < kDays; ++i) prefs.SetInt(StoredKeys::kCheckInRecord.Key(i), checkInRecords[static_cast<size_t>(i)]);
    prefs.SetInt(StoredKeys::kCheckDayCount.Key(), checkDayCount);
    prefs.SetString(StoredKeys::kCheckDay.Key(), checkDay);
    prefs.Save();
}

int CheckInSheet::DiffDay(const engine::DateTime& today) const {
    if (checkDayCount < 1) return 0;
    std::optional<engine::DateTime> start = engine::DateTime::ParseShortDate(checkDay);
    if (!start) return 0;
    int64_t days = today.DayNumber() - start->DayNumber();
    // A start on the 1st gives 3 on the 4th, and 7 from the 8th on. The clamp to -1..7 also keeps
    // the narrowing cast within int.
    return static_cast<int>(std::clamp<int64_t>(days, -1, rewardDay));
}

// Works on a copy, so Open is derived for display and the stored states stay unchanged. With
// diffDay 2, days 0 and 1 become open unless signed, and day 2 keeps its state.
std::array<int, CheckInSheet::kDays> CheckInSheet::Shown(int diffDay) const {
    std::array<int, kDays> shown = checkInRecords;
    for (int i = 0; i < kDays && i < diffDay; ++i)
        if (shown[static_cast<size_t>(i)] != Signed) shown[static_cast<size_t>(i)] = Open;
    return shown;
}

CheckInSheet::SignResult CheckInSheet::Sign(int diffDay, const engine::DateTime& today, engine::Language culture) {
    // The order of these tests guards the index below. DiffDay gives 0 for a sheet not yet
    // started, and this test stops 0 and -1 for a started one, so with its result only 0..6 gets
    // through.
    if (checkDayCount >= 1 && diffDay <= 0) return SignResult::AlreadySigned;
    if (diffDay >= kDays) return SignResult::NoToday;
    int& state = checkInRecords[static_cast<size_t>(diffDay)];
    if (state == Signed) return SignResult::SignedBefore;
    state = Signed;
    ++checkDayCount;
    // Set on the first day only: moving the start date later would shift the index of every day.
    if (diffDay == 0) checkDay = today.ShortDateText(culture);
    return SignResult::Signed;
}

bool CheckInSheet::MakeUp(int day, int diffDay) {
    // The range is tested first because the index relies on it. Shown is asked rather than the
    // record, since a missed day is normally still stored as untouched.
    if (day < 0 || day >= kDays || Shown(diffDay)[static_cast<size_t>(day)] != Open) return false;
    checkInRecords[static_cast<size_t>(day)] = Signed;
    return true;
}

int CheckInSheet::UntouchedDays() const {
    // Counts stored states, so a missed day that Shown reports as open is still included while its
    // record says untouched.
    return static_cast<int>(std::count(checkInRecords.begin(), checkInRecords.end(), Untouched));
}

int CheckInSheet::GetReward(int day) {
    switch (day) {
        case 1: return 400;
        case 2: return 600;
        case 3: return 700;
        case 4: return 900;
        case 5: return 1000;
        case 6: return 5000;
        default: return 200;
    }
}
