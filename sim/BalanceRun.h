#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "sim/BattleFigures.h"

class Catalogues;

// Which battles `lanehold balance` plays: every level with every lineup and every seed 1 to `seeds`.
struct BalancePlan {
    std::filesystem::path content;
    std::vector<int> levels;            // 1-based, present in the content
    std::vector<std::string> lineups;   // BalanceLineup names
    int seeds = 20;
    int jobs = 1;                       // battles played at once, each on a thread of its own
    std::filesystem::path keep;         // when set, each battle's scenario is written there too
};

// Plays the battles of a plan in this process, `jobs` at a time, each in an engine of its own.
class BalanceRun {
public:
    struct Battle {
        int level = 0;
        std::string lineup;
        uint64_t seed = 0;
        BattleFigures figures;
        std::string error;  // why the battle could not be played ("" when it was)
    };

    // In the plan's order (level, then lineup, then seed), whatever the number of jobs. Throws
    // std::runtime_error when a kept scenario cannot be written.
    static std::vector<Battle> Play(const BalancePlan& plan, const Catalogues& catalogues);

    // The file a kept scenario goes to: levelNN_LINEUP.json, or levelNN_LINEUP_seedS.json when the plan
    // has more than one seed.
    static std::string KeptName(int level, const std::string& lineup, uint64_t seed, int seeds);
};
