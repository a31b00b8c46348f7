#pragma once
#include <iosfwd>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "sim/BalanceRun.h"

class Catalogues;

// The figures of a balance run per level and lineup, the difficulty bands the content keeps for them,
// and the three ways of reading them: the terminal table, balance.json (every figure) and the data
// behind balance.html's charts. The same battles give the same text, byte for byte.
class BalanceReport {
public:
    // The middle and the spread of a figure over the battles of one level and lineup.
    struct Spread {
        double median = 0, low = 0, high = 0;  // low and high: the first and third quartiles
        double min = 0, max = 0;
        int count = 0;
    };
    struct Band {
        bool kept = false;  // the level keeps a band for this lineup
        double minWin = 0, maxWin = 100;
        bool met = true;
    };
    struct Cell {
        int level = 0;
        std::string lineup;
        int battles = 0, wins = 0;
        double winRate = 0;  // percent
        Spread victoryTime, sunEarned, sunSpent, plantsLost;
        // Over the losses: the first monster through the defence, and the defeat.
        Spread throughTime, defeatTime;
        std::vector<int> throughRows;  // per row 0 to 4, how many losses it came through there first
        Band band;
        // Per sample (BattleFigures::kSampleEvery apart), over the battles still going at that time.
        std::vector<Spread> alive, sun;
        std::vector<const BalanceRun::Battle*> played;
    };
    struct Level {
        int level = 0, lanes = 0, monsters = 0;
        std::vector<Cell> cells;  // in the plan's lineup order
    };

    BalanceReport(const BalancePlan& plan, const Catalogues& catalogues, const std::vector<BalanceRun::Battle>& battles);

    const std::vector<Level>& levels() const { return levels_; }
    const std::vector<std::string>& lineups() const { return lineups_; }
    int seeds() const { return seeds_; }
    int BandsKept() const;
    int BandsMissed() const;

    void WriteTable(std::ostream& out) const;
    nlohmann::ordered_json Json() const;

    static Spread SpreadOf(std::vector<double> values);

private:
    std::vector<Level> levels_;
    std::vector<std::string> lineups_;
    int seeds_ = 0;
};
