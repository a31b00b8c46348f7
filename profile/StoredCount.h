#pragma once
#include <cstdint>
#include <string_view>

namespace engine {
class Prefs;
}

// The arithmetic of every count the profile stores (coins, energy, levels, skill items): a count stays
// within 0..kCeiling whatever is added to it, and a stored value below 0 (written by an older build or
// by hand) reads as 0.
class StoredCount {
public:
    // The highest count kept: nine digits, which every counter on screen has room for.
    static constexpr int kCeiling = 999'999'999;

    // value + amount, held within 0..kCeiling without overflowing on the way.
    static int Add(int value, int64_t amount);
    // The count stored under `key` (`fallback` when absent). A value below 0 logs one line naming the
    // key, is stored back as 0 so that it is told only once, and reads as 0; one above kCeiling reads as
    // kCeiling.
    static int Read(engine::Prefs& prefs, std::string_view key, int fallback = 0);
};
