#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

class Catalogues;

// The ways `lanehold balance` plays a level: the automatic player ("auto") and the kept build orders
// ("sensible", "modest", "weak"), each as a scenario for the simulator. A build order plays as a person
// does: a "collect" every second from the moment the cards show (7 s after play), and each plant of
// the order dragged from its card ("plant", paid by the game) as soon as the sun counted here covers
// its price. The count starts at 300 and takes every sun as collected at the first "collect" after it
// has landed: the sky's (one each 5 s from 17 s, landing 2.5 s later) and each sun plant's (12.6 s
// after planting, then every 11 s, landing 1.7 s later). A planting the game refuses is not retried.
class BalanceLineup {
public:
    static constexpr const char* kAuto = "auto";

    // Every lineup, the automatic player first.
    static const std::vector<std::string>& Names();
    static bool Known(std::string_view name);
    // "auto, sensible, modest, weak", for messages.
    static std::string List();

    // One line per difficulty band of the levels that names no lineup here, as `validate` words a
    // problem ("data/levels.json: levels[0].bands[1]: field \"lineup\": ...").
    static std::vector<std::string> BandProblems(const Catalogues& catalogues);

    // The scenario of level `level` (1-based, present in `catalogues`) played by lineup `name` with
    // `seed`; it names no content.
    static nlohmann::ordered_json Scenario(std::string_view name, int level, uint64_t seed,
                                           const Catalogues& catalogues);
};
