/*
 * Checks that battles simulated one after another in the same process leave nothing behind for the
 * next. Each pair of scenarios runs through one harness, and the output is compared as text with
 * that of a separate process given the same scenario. The test component below lets a first battle
 * reorder its plant catalogue, a change that must not reach the second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "../RunCommand.h"
#include "SimHarness.h"
#include "data/Catalogues.h"
#include "engine/ComponentRegistry.h"

// Orders its world's plant catalogue by id as it wakes, the way the plant selection does.
class OrderPlantsById : public engine::Component {
public:
    ENGINE_COMPONENT_TYPE(OrderPlantsById)
    void Awake() override {
        if (Catalogues* c = Catalogues::Shared(engine())) c->plants.OrderById();
    }
};
// Registering the type lets a scene file name it; only this test program knows it, not the
// lanehold binary.
ENGINE_REGISTER_COMPONENT(OrderPlantsById)

namespace {

using nlohmann::json;

// The dump comes one second before the end. With `until` at 12 the battle stops before the spawn
// at 30 s, leaving the plantings at 7 s and the dump at 11 s.
json Battle(int level, int seed, double until) {
    return {{"seed", seed},
            {"level", level},
            {"actions",
             {{{"at", 0}, {"startGame", {{"plants", {0, 1, 3, 4, 9}}}}},
              {{"at", 7}, {"place", {{"plant", 0}, {"row", 2}, {"col", 0}}}},
              {{"at", 7}, {"place", {{"plant", 3}, {"row", 2}, {"col", 2}}}},
              {{"at", 30}, {"spawn", {{"monster", 1}, {"row", 2}}}},
              {{"at", until - 1}, {"dump", true}}}},
            {"until", {{"time", until}}}};
}

struct Pair {
    const char* label;
    json first, second;
    bool firstNeedsTheTestScene;  // the shipped program does not know its component: no run alone
};
void PrintTo(const Pair& pair, std::ostream* os) { *os << pair.label; }

class BattlesInOneProcess : public testing::TestWithParam<Pair> {
protected:
    SimHarness h;

    void SetUp() override {
        // Plants out of id order, and a scene that reorders them as it opens.
        h.content.Edit("data/plants.json", [](json& j) {
            auto& p = j["plants"];
            std::reverse(p.begin(), p.end());
        });
        json scene = h.content.Read("scenes/GameScene.json");
        scene["objects"].push_back({{"name", "Selection"}, {"components", {{{"type", "OrderPlantsById"}}}}});
        // The shipped scene stays as it is, so only a scenario that names Reordering gets the
        // extra component.
        h.content.WriteJson("scenes/Reordering.json", scene);
    }

    // The output of `lanehold sim` in a process of its own.
    std::string Alone(json scenario) {
        // The child process must read the same edited content, or its plants would be in another
        // order.
        scenario["content"] = h.content.dir().string();
        auto file = h.content.dir() / "alone.json";
        std::ofstream(file) << scenario.dump();
        CommandOutcome r = RunCommand(std::string("'") + LANEHOLD_BINARY + "' sim '" + file.string() + "'");
        EXPECT_EQ(r.code, 0);
        return r.out;
    }
};

TEST_P(BattlesInOneProcess, GiveTheSameEventsAsEachRunAlone) {
    const Pair& pair = GetParam();
    h.Run(pair.first);
    // Copied now because the next Run replaces the harness's text.
    std::string first = h.text;
    h.Run(pair.second);
    std::string second = h.text;
    EXPECT_EQ(second, Alone(pair.second));
    if (!pair.firstNeedsTheTestScene) {
        EXPECT_EQ(first, Alone(pair.first));
    }
    // Two outputs without any battle in them would also be equal, so a planting must have taken
    // place.
    EXPECT_NE(second.find("\"ev\":\"planted\""), std::string::npos) << second;
}

json Reordering() {
    json s = Battle(1, 1, 12);
    s["scene"] = "Reordering";
    return s;
}

INSTANTIATE_TEST_SUITE_P(, BattlesInOneProcess,
                         testing::Values(Pair{"TheSameBattleTwice", Battle(1, 1, 40), Battle(1, 1, 40), false},
                                         Pair{"TwoLevelsAndSeeds", Battle(6, 4, 45), Battle(2, 9, 40), false},
                                         Pair{"TheSecondOnACatalogueTheFirstReordered", Reordering(),
                                              Battle(1, 1, 12), true}),
                         [](const testing::TestParamInfo<Pair>& info) { return std::string(info.param.label); });

}  // namespace
