#pragma once
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

// `lanehold balance`: plays the lineups over levels and seeds, prints the table, writes balance.html
// and balance.json to the output folder and holds each level to the difficulty bands its content keeps.
class BalanceCommand {
public:
    struct Options {
        std::filesystem::path content;
        std::string levels;   // "1-10", "3", "1,4,7-9"; empty: every level of the content
        std::string lineups;  // "auto,modest"; empty: every lineup
        int seeds = 20;
        int jobs = 0;                 // 0: one per core this process may run on
        std::filesystem::path out;    // empty: no files
        std::filesystem::path keep;   // empty: no scenarios written
    };

    // Exit codes: 0 every kept band met, 1 a band missed, 2 the run could not be made (one line on
    // `err` naming the option, the file or the battle). The table goes to `out`, the time taken to `err`.
    static int Run(const Options& options, std::ostream& out, std::ostream& err);

    // "1-3,7" as level numbers in order, each 1 to `count`; throws std::invalid_argument naming the
    // problem.
    static std::vector<int> ParseLevels(const std::string& text, int count);
    // The cores this process may run on.
    static int AvailableCores();
};
