// Any bytes as a scenario file: the reader gives a scenario or one ScenarioError, and nothing else
// escapes it (an uncaught exception or a sanitizer report is the finding).
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz/FuzzDir.h"
#include "sim/Scenario.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzDir dir("scenario");
    std::filesystem::path file = dir.path() / "scenario.json";
    FuzzDir::Write(file, data, size);
    try {
        Scenario s = LoadScenario(file);
        // What the runner relies on without checking again.
        if (!(s.dt > 0) || s.untilTime < 0) std::abort();
        for (const SimAction& a : s.actions)
            if (a.at < 0 || a.row < 0 || a.row > 4) std::abort();
    } catch (const ScenarioError&) {
    }
    return 0;
}
