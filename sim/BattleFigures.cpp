/*
 * Turns the event lines of one battle into its figures in a single pass. Counted picks the lines
 * worth parsing by their event name, and FromLines keeps a running count of monsters and the
 * latest sun value. Before a change is applied, sampleUpTo fills in the samples that fell due
 * earlier, so the lines must come in time order.
 */
#include "sim/BattleFigures.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace {

// The few events the figures come from; the rest (logs, sounds, panels) are skipped unparsed. Every
// line starts {"t":SECONDS,"ev":"NAME": the name sits right after the time.
bool Counted(std::string_view line) {
    constexpr std::string_view kEv = ",\"ev\":\"";
    size_t at = line.find(kEv);
    if (at == std::string_view::npos) return false;
    std::string_view rest = line.substr(at + kEv.size());
    std::string_view name = rest.substr(0, rest.find('"'));
    for (std::string_view ev : {"spawn", "removed", "sun", "sunCollected", "plantRemoved", "cannonFired", "defeat", "end"})
        if (name == ev) return true;
    return false;
}

}  // namespace

BattleFigures BattleFigures::FromLines(std::string_view lines) {
    BattleFigures f;
    int alive = 0, sun = 0, lastSun = -1;
    double nextSample = 0;
    auto sampleUpTo = [&](double t) {
        while (nextSample <= t + 1e-9) {
            f.alive.push_back(alive);
            f.sun.push_back(sun);
            nextSample += kSampleEvery;
        }
    };
    while (!lines.empty()) {
        size_t eol = lines.find('\n');
        std::string_view line = lines.substr(0, eol);
        lines = eol == std::string_view::npos ? std::string_view() : lines.substr(eol + 1);
        if (line.empty() || !Counted(line)) continue;
        // Parsing without exceptions gives a discarded value for broken text; a missing "t" or
        // "ev" reads as null below and fails the type test too.
        nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
        if (j.is_discarded() || !j.is_object() || !j["t"].is_number() || !j["ev"].is_string())
            throw std::runtime_error("not an event line: " + std::string(line.substr(0, 80)));
        double t = j["t"].get<double>();
        // A change at t shows from the sample at t on.
        sampleUpTo(t - 1e-6);
        const std::string& ev = j["ev"].get_ref<const std::string&>();
        if (ev == "spawn") ++alive;
        else if (ev == "removed") alive = std::max(0, alive - 1);
        else if (ev == "sun") {
            sun = j.value("value", 0);
            // Only falls count: readings of 50, 75 and 25 add 50 to sunSpent. The first reading
            // has nothing to compare with (lastSun is -1) and just sets the base.
            if (lastSun >= 0 && sun < lastSun) f.sunSpent += lastSun - sun;
            lastSun = sun;
        } else if (ev == "sunCollected") f.sunEarned += j.value("value", 0);
        else if (ev == "plantRemoved") ++f.plantsLost;
        else if (ev == "cannonFired" || ev == "defeat") {
            if (f.firstThroughTime < 0) {
                f.firstThroughTime = t;
                f.firstThroughRow = ev == "defeat" ? -1 : j.value("row", -1);
            }
        } else if (ev == "end") {
            f.end = j.value("reason", "");
            f.endTime = t;
            // An end at 12 leaves samples at 0, 5 and 10; an end at exactly 10 still gets its
            // sample at 10.
            sampleUpTo(t);
        }
    }
    return f;
}
