#pragma once
#include <cmath>

namespace engine {

// How far short of a duration a time may fall and still count as having reached it. Durations are
// mostly float fields, whose last bit is about a ten-millionth of their value (1.2f is 1.2000000477 s),
// and frame times add up in double: within one float step of the duration, and a nanosecond, a time
// counts as reached, so that a 1.2 s wait at frames of 0.01 s ends on the 120th frame rather than the
// 121st. For an hour's wait that is under half a millisecond: below the shortest frame.
inline double TimeSlack(double seconds) { return 1e-9 + std::abs(seconds) * 0x1p-23; }

// `elapsed` has reached `seconds`: the frame that a wait of `seconds` ends on.
inline bool Reached(double elapsed, double seconds) { return elapsed >= seconds - TimeSlack(seconds); }

// `elapsed` is beyond `seconds`: a frame later than the one that reached it.
inline bool Passed(double elapsed, double seconds) { return elapsed > seconds + TimeSlack(seconds); }

// The earliest clock reading at which `seconds` counted from `now` have been reached.
inline double DueAt(double now, double seconds) { return now + seconds - TimeSlack(seconds); }

}  // namespace engine
