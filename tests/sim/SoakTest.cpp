#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "sim/Scenario.h"
#include "sim/SimRunner.h"

// gcc says it builds with AddressSanitizer by a macro, clang by a feature test.
#if defined(__SANITIZE_ADDRESS__)
#define SOAK_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SOAK_UNDER_ASAN 1
#endif
#endif

#if defined(SOAK_UNDER_ASAN)
// The sanitizer runtime's count of live heap bytes (gcc ships no header declaring it).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
// Without the sanitizer this program counts what its C++ heap holds. The C library's own figure
// (mallinfo2) counts the chunks waiting in its per-thread caches as used: that wanders by more than
// the 5 % looked for here.
namespace {
std::atomic<size_t> gLiveBytes{0};
}
void* operator new(std::size_t size) {
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    gLiveBytes += malloc_usable_size(p);
    return p;
}
void operator delete(void* p) noexcept {
    if (!p) return;
    gLiveBytes -= malloc_usable_size(p);
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
#endif

namespace {

namespace fs = std::filesystem;

// Bytes the program holds on its heap now. Under AddressSanitizer its own allocator keeps the count.
size_t HeapInUse() {
#if defined(SOAK_UNDER_ASAN)
    return __sanitizer_get_current_allocated_bytes();
#else
    return gLiveBytes.load();
#endif
}

size_t ResidentBytes() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<size_t>(resident) * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

// Battles in one process through the runner, each a new world that loads its scene, over the shipped
// scenarios (victories, a defeat, a run cut at an event) with a new seed each: whatever a battle leaves
// behind would pile up, so the heap after the last is the heap after the tenth. A hundred whole battles
// in the normal build; under the sanitizers, where a battle runs some thirty times slower, twenty cut at
// a minute of game time still show any growth.
#if defined(SOAK_UNDER_ASAN)
constexpr int kBattles = 20;
constexpr double kBattleSeconds = 60;
#else
constexpr int kBattles = 100;
constexpr double kBattleSeconds = 0;  // each battle to its end
#endif

TEST(Soak, LaterBattlesHoldNoMoreMemoryThanTheTenth) {
    fs::path shipped = fs::path(LANEHOLD_SOURCE_DIR) / "tests/scenarios";
    std::vector<Scenario> scenarios;
    for (const char* name : {"level01_weak", "level10_modest", "opening", "level10_sensible"})
        scenarios.push_back(LoadScenario(shipped / (std::string(name) + ".json")));
    fs::path content = fs::path(LANEHOLD_SOURCE_DIR) / "content";

    size_t afterTenth = 0, residentAfterTenth = 0;
    std::vector<std::string> ends;
    for (int battle = 1; battle <= kBattles; ++battle) {
        {
            Scenario s = scenarios[static_cast<size_t>(battle) % scenarios.size()];
            s.seed = static_cast<uint64_t>(battle);
            if (kBattleSeconds > 0 && s.until != Scenario::Until::Event) {
                s.until = Scenario::Until::Time;
                s.untilTime = kBattleSeconds;
            }
            std::ostringstream out;
            SimRunner(s, out, content).Run();
            ASSERT_NE(out.str().find("\"ev\":\"end\""), std::string::npos) << "battle " << battle << " did not end";
        }
        if (battle == 10) {
            afterTenth = HeapInUse();
            residentAfterTenth = ResidentBytes();
        }
    }
    size_t afterLast = HeapInUse();
    RecordProperty("heap_after_10", std::to_string(afterTenth));
    RecordProperty("heap_after_last", std::to_string(afterLast));
    std::printf("heap in use after battle 10: %zu bytes, after %d: %zu; resident %zu and %zu\n", afterTenth,
                kBattles, afterLast, residentAfterTenth, ResidentBytes());
    EXPECT_LE(static_cast<double>(afterLast), static_cast<double>(afterTenth) * 1.05);
}

}  // namespace
