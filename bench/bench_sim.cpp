// How much faster than real time `lanehold sim` plays the level-10 scenario: the program run from
// outside, start-up included, as a level designer would time it. Build first; it runs build/lanehold.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Waits for `lanehold sim SCENARIO` with its output in `out`; false if it could not run or failed.
bool RunSim(const fs::path& exe, const fs::path& scenario, const fs::path& out) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    std::string program = exe.string(), command = "sim", file = scenario.string();
    char* argv[] = {program.data(), command.data(), file.data(), nullptr};
    pid_t pid = 0;
    int failed = posix_spawn(&pid, program.c_str(), &files, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&files);
    if (failed) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Simulated seconds: the "t" of the run's last line (its "end" event).
double SimulatedSeconds(const fs::path& out) {
    std::ifstream in(out);
    std::string line, last;
    while (std::getline(in, line))
        if (!line.empty()) last = line;
    auto j = nlohmann::json::parse(last, nullptr, false);
    return j.is_object() && j.value("ev", "") == "end" ? j.value("t", 0.0) : 0.0;
}

void BM_SimLevel10(benchmark::State& state) {
    fs::path exe = fs::read_symlink("/proc/self/exe").parent_path() / "lanehold";
    fs::path scenario = fs::path(LANEHOLD_SOURCE_DIR) / "tests/scenarios/level10_sensible.json";
    fs::path out = fs::temp_directory_path() / ("bench_sim_" + std::to_string(getpid()) + ".jsonl");
    double wall = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        bool ok = RunSim(exe, scenario, out);
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!ok) {
            state.SkipWithError(("cannot run " + exe.string() + " sim " + scenario.string()).c_str());
            break;
        }
        state.SetIterationTime(seconds);
        wall += seconds;
    }
    double simulated = SimulatedSeconds(out);
    fs::remove(out);
    if (wall <= 0) return;
    state.counters["simulated_s"] = simulated;
    // The target is 2,000: simulated seconds per second of wall time, averaged over the runs.
    state.counters["x_realtime"] = simulated * static_cast<double>(state.iterations()) / wall;
}
BENCHMARK(BM_SimLevel10)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
