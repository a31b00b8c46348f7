#include "sim/BalanceLineup.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "data/Catalogues.h"

namespace {

constexpr double kSkyFirst = 17.0, kSkyEvery = 5.0, kSkyLands = 2.5;
constexpr int kSunValue = 50, kStartSun = 300;
constexpr double kCardsAt = 7.0, kCollectEvery = 1.0, kLastCollect = 400.0;
// The start-up wait, reload and the part of the production animation before the first sun; then
// reload plus animation for each one after it.
constexpr double kSunPlantFirst = 12.6, kSunPlantEvery = 11.0, kPlantSunLands = 1.7;
// The cards of the battle: these plant positions, in this order.
const std::vector<int> kCards = {0, 1, 3, 4, 9};

struct Order {
    int plant, row, col;
};

// (plant position, column) per step, each planted in the rows 2, 1, 3, 0, 4 in turn; rows that a level
// keeps closed are skipped.
std::vector<Order> InEveryRow(std::initializer_list<std::pair<int, int>> steps) {
    std::vector<Order> orders;
    for (auto [plant, col] : steps)
        for (int row : {2, 1, 3, 0, 4}) orders.push_back({plant, row, col});
    return orders;
}

const std::map<std::string, std::vector<Order>, std::less<>>& BuildOrders() {
    static const std::map<std::string, std::vector<Order>, std::less<>> orders = {
        // What a careful player does: sun first, then a shooter in every lane, then walls and more fire.
        {"sensible", InEveryRow({{0, 0}, {1, 1}, {3, 2}, {9, 6}, {4, 3}, {1, 4}, {3, 5}})},
        // A thin defence: one sun plant, two shooters and one wall per lane.
        {"modest", InEveryRow({{0, 0}, {1, 1}, {3, 2}, {9, 6}})},
        // A hurried player: no sun plants, cheap shooters only.
        {"weak", InEveryRow({{1, 1}, {1, 2}})},
    };
    return orders;
}

double Round4(double v) { return std::round(v * 10000.0) / 10000.0; }

// The first "collect" at or after t.
double CollectedAt(double t) {
    double k = std::max(0.0, std::ceil((t - kCardsAt) / kCollectEvery - 1e-9));
    return kCardsAt + k * kCollectEvery;
}

std::set<int> OpenRows(int numberRow) {
    if (numberRow == 1) return {2};
    if (numberRow == 3) return {1, 2, 3};
    return {0, 1, 2, 3, 4};
}

nlohmann::ordered_json Plan(const std::vector<Order>& order, const DataLevel::Level& level, const Catalogues& cat) {
    const auto& plants = cat.plants.plants;
    int sunPlant = -1;
    for (size_t i = 0; i < plants.size() && sunPlant < 0; ++i)
        if (plants[i].PlantPrefab.path().ends_with("SunShine")) sunPlant = static_cast<int>(i);
    std::set<int> rows = OpenRows(level.NumberRow);
    // When each counted sun is taken; the earliest is spent first.
    std::multiset<double> suns;
    for (int k = 0; kSkyFirst + k * kSkyEvery < kLastCollect; ++k)
        suns.insert(CollectedAt(kSkyFirst + k * kSkyEvery + kSkyLands));
    int sun = kStartSun;
    double t = kCardsAt;
    nlohmann::ordered_json plantings = nlohmann::ordered_json::array();
    for (const Order& o : order) {
        if (!rows.count(o.row)) continue;
        int price = o.plant < static_cast<int>(plants.size()) ? plants[static_cast<size_t>(o.plant)].price : 0;
        while (sun < price && !suns.empty()) {
            t = std::max(t, *suns.begin());
            suns.erase(suns.begin());
            sun += kSunValue;
        }
        if (sun < price) break;
        sun -= price;
        int card = static_cast<int>(std::find(kCards.begin(), kCards.end(), o.plant) - kCards.begin());
        plantings.push_back({{"at", Round4(t)}, {"plant", {{"card", card}, {"row", o.row}, {"col", o.col}}}});
        if (o.plant == sunPlant)
            for (int n = 0; t + kSunPlantFirst + n * kSunPlantEvery < kLastCollect; ++n)
                suns.insert(CollectedAt(t + kSunPlantFirst + n * kSunPlantEvery + kPlantSunLands));
    }
    // At one moment the suns are collected before a card is taken up.
    nlohmann::ordered_json actions = nlohmann::ordered_json::array();
    actions.push_back({{"at", 0}, {"startGame", {{"plants", kCards}}}});
    size_t next = 0;
    for (int k = 0; kCardsAt + k * kCollectEvery <= kLastCollect; ++k) {
        double at = Round4(kCardsAt + k * kCollectEvery);
        while (next < plantings.size() && plantings[next]["at"].get<double>() < at) actions.push_back(plantings[next++]);
        actions.push_back({{"at", at}, {"collect", "all"}});
    }
    while (next < plantings.size()) actions.push_back(plantings[next++]);
    return actions;
}

}  // namespace

const std::vector<std::string>& BalanceLineup::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all = {kAuto};
        for (const auto& [name, order] : BuildOrders()) all.push_back(name);
        // The kept orders from the strongest to the weakest.
        std::sort(all.begin() + 1, all.end(), [](const std::string& a, const std::string& b) {
            return BuildOrders().find(a)->second.size() > BuildOrders().find(b)->second.size();
        });
        return all;
    }();
    return names;
}

bool BalanceLineup::Known(std::string_view name) { return name == kAuto || BuildOrders().count(name) > 0; }

nlohmann::ordered_json BalanceLineup::Scenario(std::string_view name, int level, uint64_t seed,
                                               const Catalogues& catalogues) {
    nlohmann::ordered_json s = {{"seed", seed}, {"level", level}};
    if (name == kAuto) {
        s["autoplay"] = true;
        return s;
    }
    auto order = BuildOrders().find(name);
    if (order == BuildOrders().end()) return s;
    s["actions"] = Plan(order->second, catalogues.levels.levels[static_cast<size_t>(level - 1)], catalogues);
    return s;
}

std::string BalanceLineup::List() {
    std::string list;
    for (const std::string& name : Names()) list += (list.empty() ? "" : ", ") + name;
    return list;
}

std::vector<std::string> BalanceLineup::BandProblems(const Catalogues& catalogues) {
    std::vector<std::string> problems;
    const auto& levels = catalogues.levels.levels;
    for (size_t i = 0; i < levels.size(); ++i)
        for (size_t k = 0; k < levels[i].bands.size(); ++k) {
            const std::string& lineup = levels[i].bands[k].lineup;
            if (lineup.empty() || Known(lineup)) continue;
            problems.push_back(std::string(Catalogues::kLevelsFile) + ": levels[" + std::to_string(i) + "].bands[" +
                               std::to_string(k) + "]: field \"lineup\": no lineup \"" + lineup + "\" (" + List() + ")");
        }
    return problems;
}
