#pragma once
#include <string>
#include <vector>

#include "engine/FieldVisitor.h"
#include "engine/Refs.h"

// The levels with their spawn lists; level n is the record at position n - 1.
class DataLevel {
public:
    // One spawn entry.
    struct Swamp {
        int monterId = 0;   // position in DataMonter::monters
        float lastTime = 0; // seconds after the previous entry was spawned

        void Fields(engine::FieldVisitor& v) { v("monterId", monterId)("lastTime", lastTime); }
    };

    // The share of battles a lineup of `lanehold balance` must win on the level, in percent.
    struct Band {
        std::string lineup;
        float minWin = 0;
        float maxWin = 100;

        void Fields(engine::FieldVisitor& v) { v("lineup", lineup)("minWin", minWin)("maxWin", maxWin); }
    };

    struct Level {
        int id = 0;
        int NumberRow = 5;
        std::vector<engine::TemplateRef> defaultMonter;
        std::vector<Swamp> listSwamp;
        std::vector<Band> bands;  // none: the level's difficulty is not held to a band

        void Fields(engine::FieldVisitor& v) {
            v("id", id)("NumberRow", NumberRow)("defaultMonter", defaultMonter)("listSwamp", listSwamp)("bands", bands);
        }
        // The count the battle runs down to victory, and the span the wave bar measures.
        int MonsterCount() const { return static_cast<int>(listSwamp.size()); }
        float TotalSpawnTime() const;
    };

    std::vector<Level> levels;

    void Fields(engine::FieldVisitor& v) { v("levels", levels); }
};
