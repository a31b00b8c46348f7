/*
 * Holds stored counts within range when they change and when they are read.
 */
#include "profile/StoredCount.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "engine/Prefs.h"

int StoredCount::Add(int value, int64_t amount) {
    // Clamping the amount first keeps the sum inside int64_t whatever the arguments.
    amount = std::clamp<int64_t>(amount, -2 * int64_t{kCeiling}, 2 * int64_t{kCeiling});
    // The sum is 64-bit, so 999,999,999 + 5 gives 999,999,999 and 3 - 10 gives 0.
    return static_cast<int>(std::clamp<int64_t>(value + amount, 0, kCeiling));
}

int StoredCount::Read(engine::Prefs& prefs, std::string_view key, int fallback) {
    int value = prefs.GetInt(key, fallback);
    if (value < 0) {
        engine::LogWarning("profile: \"" + std::string(key) + "\" holds " + std::to_string(value) +
                           ", below 0; it reads as 0");
        prefs.SetInt(key, 0);
        prefs.Save();
        return 0;
    }
    // A value above the ceiling is lowered for the caller; the stored one stays as it was.
    return std::min(value, kCeiling);
}
