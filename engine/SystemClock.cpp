#include "engine/SystemClock.h"

#include <algorithm>
#include <ctime>

namespace engine {

DateTime SystemClock::Now() const {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    // A leap second shows as :60 in some C libraries; the game's texts have no room for it.
    return DateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                    tm.tm_hour,        tm.tm_min,     std::min(tm.tm_sec, 59)};
}

}  // namespace engine
