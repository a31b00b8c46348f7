#pragma once
#include <cmath>
#include <cstdint>

#include "engine/Clock.h"
#include "engine/TimeReached.h"

namespace engine {

// A clock that stands still until it is set or advanced: tests, and the simulator, which advances it
// with the frames it plays.
class FixedClock : public Clock {
  public:
    explicit FixedClock(DateTime t = {2024, 1, 1, 12, 0, 0}) { Set(t); }
    DateTime Now() const override { return DateTime::FromSeconds(seconds_); }
    void Set(DateTime t) {
        seconds_ = t.Seconds();
        fraction_ = 0;
    }
    // Fractions of a second add up; negative steps go back. A sum of frame times a hair short of the
    // next second has reached it.
    void Advance(double seconds) {
        fraction_ += seconds;
        double whole = std::floor(fraction_ + TimeSlack(1));
        seconds_ += static_cast<int64_t>(whole);
        fraction_ -= whole;
    }

  private:
    int64_t seconds_ = 0;
    double fraction_ = 0;
};

}  // namespace engine
