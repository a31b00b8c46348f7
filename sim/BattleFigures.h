#pragma once
#include <string>
#include <string_view>
#include <vector>

// What one simulated battle comes to, read from the simulator's event lines: how it ended and when, the
// sun earned and spent, the plants lost, the first monster through the defence, and the monsters alive
// and the sun counter sampled over time.
struct BattleFigures {
    static constexpr double kSampleEvery = 5;  // seconds between two samples of the series

    std::string end;    // the "end" line's reason ("victory", "defeat", "time" ...)
    double endTime = 0; // when the battle ended
    int sunEarned = 0;  // the value of every sun collected
    int sunSpent = 0;   // every fall of the sun counter
    int plantsLost = 0; // plants taken off the board
    // The first monster past every plant of its lane: the lane cannon's first shot, or the defeat when
    // no cannon fired before it (row -1, the defeat's lane is not told). Time -1 when none came through.
    int firstThroughRow = -1;
    double firstThroughTime = -1;
    // Samples at 0, kSampleEvery, ... up to the end: the value after the last change at or before each.
    std::vector<int> alive, sun;

    bool Won() const { return end == "victory"; }

    // Throws std::runtime_error for a line that is not an event line.
    static BattleFigures FromLines(std::string_view lines);
};
