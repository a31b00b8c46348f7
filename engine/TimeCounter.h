#pragma once
#include <cstdint>

namespace engine {

// A clock that adds up frame times. A run of frames of one length is counted and multiplied rather than
// summed, so a fixed frame time never drifts: n frames of dt read n * dt, rounded once, where a running
// sum would carry n roundings. Frames of changing length (the window's, or a time scale that changes)
// add up as a double sum.
class TimeCounter {
public:
    void Advance(double seconds) {
        if (seconds != step_) {
            origin_ = now_;
            step_ = seconds;
            frames_ = 0;
        }
        ++frames_;
        now_ = origin_ + static_cast<double>(frames_) * step_;
    }
    double now() const { return now_; }

private:
    double origin_ = 0, step_ = 0, now_ = 0;
    uint64_t frames_ = 0;
};

}  // namespace engine
