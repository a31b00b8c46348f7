#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/SqlitePrefs.h"

namespace {

// A profile in a fresh temporary folder, removed afterwards.
struct Profile {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("lanehold-bench-" + std::to_string(getpid()));
    Profile() { std::filesystem::create_directories(dir); }
    ~Profile() { std::filesystem::remove_all(dir); }
};

// One write-through Set: its own transaction in the WAL, synchronous=NORMAL.
void BM_PrefsSetInt(benchmark::State& state) {
    Profile profile;
    engine::SqlitePrefs prefs(profile.dir / "profile.sqlite");
    int i = 0;
    for (auto _ : state) prefs.SetInt("TestCoins", ++i);
}
BENCHMARK(BM_PrefsSetInt);

// What the profile does on every change: write, then flush (checkpoint, syncing WAL and database).
void BM_PrefsSetIntAndSave(benchmark::State& state) {
    Profile profile;
    engine::SqlitePrefs prefs(profile.dir / "profile.sqlite");
    int i = 0;
    for (auto _ : state) {
        prefs.SetInt("TestCoins", ++i);
        prefs.Save();
    }
}
BENCHMARK(BM_PrefsSetIntAndSave);

void BM_PrefsGetInt(benchmark::State& state) {
    Profile profile;
    engine::SqlitePrefs prefs(profile.dir / "profile.sqlite");
    for (int k = 0; k < 100; ++k) prefs.SetInt("RunItemSkill" + std::to_string(k), k);
    for (auto _ : state) benchmark::DoNotOptimize(prefs.GetInt("RunItemSkill42"));
}
BENCHMARK(BM_PrefsGetInt);

// Opening the profile: read-only probe with quick_check, then the read-write connection and loading.
void BM_PrefsOpen(benchmark::State& state) {
    Profile profile;
    {
        engine::SqlitePrefs prefs(profile.dir / "profile.sqlite");
        for (int k = 0; k < 100; ++k) prefs.SetInt("RunItemSkill" + std::to_string(k), k);
    }
    for (auto _ : state) engine::SqlitePrefs prefs(profile.dir / "profile.sqlite");
}
BENCHMARK(BM_PrefsOpen)->Unit(benchmark::kMicrosecond);

}  // namespace
