/*
 * Plays the battles of a balance plan and gathers their figures. Play first builds the scenario of
 * every level, lineup and seed on the calling thread, writes them to the keep folder when the plan
 * names one, and last has a set of threads simulate them. The battles and scenarios lists run in
 * parallel: index i in one belongs to index i in the other, and neither changes size once the
 * threads start.
 */
#include "sim/BalanceRun.h"

#include <atomic>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "sim/BalanceLineup.h"
#include "sim/Scenario.h"
#include "sim/SimRunner.h"

namespace {

// One action to a line, as the kept scenarios under tests/ are written.
std::string Kept(const nlohmann::ordered_json& scenario) {
    std::string text = "{\n";
    bool first = true;
    for (auto& [key, value] : scenario.items()) {
        text += first ? "  " : ",\n  ";
        first = false;
        text += nlohmann::ordered_json(key).dump() + ": ";
        if (key != "actions") {
            text += value.dump();
            continue;
        }
        text += "[\n";
        for (size_t i = 0; i < value.size(); ++i) text += "    " + value[i].dump() + (i + 1 < value.size() ? ",\n" : "\n");
        text += "  ]";
    }
    return text + "\n}\n";
}

}  // namespace

std::string BalanceRun::KeptName(int level, const std::string& lineup, uint64_t seed, int seeds) {
    char name[64];
    std::snprintf(name, sizeof name, "level%02d_", level);
    // Level 3 with lineup X and seed 2 of 20 gives level03_X_seed2.json; in a plan of one seed it
    // is level03_X.json.
    return name + lineup + (seeds > 1 ? "_seed" + std::to_string(seed) : "") + ".json";
}

std::vector<BalanceRun::Battle> BalanceRun::Play(const BalancePlan& plan, const Catalogues& catalogues) {
    std::vector<Battle> battles;
    std::vector<nlohmann::ordered_json> scenarios;
    for (int level : plan.levels)
        for (const std::string& lineup : plan.lineups)
            for (int seed = 1; seed <= plan.seeds; ++seed) {
                battles.push_back({level, lineup, static_cast<uint64_t>(seed), {}, {}});
                scenarios.push_back(BalanceLineup::Scenario(lineup, level, static_cast<uint64_t>(seed), catalogues));
            }
    if (!plan.keep.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(plan.keep, ec);
        for (size_t i = 0; i < battles.size(); ++i) {
            std::filesystem::path file = plan.keep / KeptName(battles[i].level, battles[i].lineup, battles[i].seed, plan.seeds);
            std::ofstream out(file, std::ios::binary);
            out << Kept(scenarios[i]);
            if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
        }
    }
    std::atomic<size_t> next{0};
    auto work = [&] {
        // next++ hands an index to one thread only, so each battle is written by a single thread
        // without a lock and stays at its place in the plan's order.
        for (size_t i = next++; i < battles.size(); i = next++) {
            Battle& b = battles[i];
            try {
                nlohmann::json doc = scenarios[i];
                doc["content"] = plan.content.string();
                Scenario s = ParseScenario(doc, plan.content);
                std::ostringstream out;
                SimRunner runner(s, out);
                runner.Run();
                b.figures = BattleFigures::FromLines(out.view());
            } catch (const std::exception& e) {
                // An exception that left a thread's function would end the whole process; caught
                // here, it costs only this battle its figures.
                b.error = e.what();
            }
        }
    };
    std::vector<std::thread> threads;
    int jobs = std::max(1, std::min<int>(plan.jobs, static_cast<int>(battles.size())));
    // The calling thread is one of the jobs: 4 jobs start 3 threads.
    for (int j = 1; j < jobs; ++j) threads.emplace_back(work);
    work();
    for (std::thread& t : threads) t.join();
    return battles;
}
