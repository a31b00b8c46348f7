// How long `lanehold balance` takes for 10 levels x 20 seeds x the three kept build orders, in this
// process as the command runs it: with 2 jobs, and with one per core this process may run on (pin it
// with taskset to measure a given set of cores). The target is under a minute on this machine's cores.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <sstream>

#include "sim/BalanceCommand.h"

namespace {

void BM_BalanceKeptLineups(benchmark::State& state) {
    BalanceCommand::Options o;
    o.content = std::filesystem::path(LANEHOLD_SOURCE_DIR) / "content";
    o.lineups = "sensible,modest,weak";
    o.seeds = 20;
    o.jobs = state.range(0) > 0 ? static_cast<int>(state.range(0)) : BalanceCommand::AvailableCores();
    for (auto _ : state) {
        std::ostringstream out, err;
        auto start = std::chrono::steady_clock::now();
        int code = BalanceCommand::Run(o, out, err);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (code == 2) {
            state.SkipWithError(err.str().c_str());
            break;
        }
    }
    state.counters["jobs"] = o.jobs;
    state.counters["battles"] = 10 * 20 * 3;
}
// 0: one job per available core.
BENCHMARK(BM_BalanceKeptLineups)->Arg(2)->Arg(0)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
