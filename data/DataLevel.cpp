/*
 * Adds up a level's spawn delays: 2, 3 and 5 give 10.
 */
#include "data/DataLevel.h"

float DataLevel::Level::TotalSpawnTime() const {
    float total = 0;
    for (const Swamp& s : listSwamp) total += s.lastTime;
    return total;
}
