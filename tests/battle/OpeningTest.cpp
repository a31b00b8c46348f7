/*
 * Follows the opening of a battle on the engine clock, from the call that starts play to the first
 * falling suns. Each test loads a scene, starts the game with chosen plant ids and runs to
 * absolute times, checking objects, the camera or the log there. The timing tests look at the
 * frame before an event as well as the frame of the event, and repeat this at several frame
 * lengths. Times within a test must rise, because the clock is only run forward.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "BattleScene.h"
#include "battle/GamePlantItem.h"
#include "lane/BaseOder.h"
#include "lane/Sun.h"

namespace {

// Destroyed objects can still be in the engine's list, so they are filtered out here. The pointers
// are good only until the engine runs on, so callers fetch a new list each time.
std::vector<Sun*> Suns(engine::Engine& e) {
    std::vector<Sun*> out;
    for (auto& o : e.objects())
        if (auto* s = o->GetComponent<Sun>(); s && !o->IsDestroyed()) out.push_back(s);
    return out;
}

// The gap is 0.2 s rounded up to whole frames. At 1/64 s that is 12.8 frames, so 13, and the fifth
// cannon comes 52 frames after the first, at 7.3125 s and not at 7.3 s.
struct FrameTime {
    double dt;
    int cannonGap;  // frames from one cannon to the next: the first frame to reach 0.2 s
};

class OpeningAt : public testing::TestWithParam<FrameTime> {
protected:
    BattleScene b;
    // Runs to the frame before `seconds`, where `before` holds, then to `seconds`, where `at` holds.
    template <class F>
    void Around(double seconds, F count, int before, int at) {
        // Stopping one frame short makes the check exact: an event that comes a single frame early
        // fails the first count, and one that comes a frame late fails the second.
        b.RunUntil(seconds - b.dt);
        EXPECT_EQ(count(), before) << "the frame before " << seconds << " s";
        b.RunUntil(seconds);
        EXPECT_EQ(count(), at) << "at " << seconds << " s";
    }
};

TEST_P(OpeningAt, CannonsAppearOneByOneFromSixAndAHalfSecondsAfterPlay) {
    // The frame length has to be set before the scene loads and runs, so that every frame of the
    // test has the length the expected times were worked out with.
    b.dt = GetParam().dt;
    GameScene& scene = b.Load();
    scene.StartGame({0, 1, 2, 3, 4}, {});
    auto shown = [&] {
        int n = 0;
        for (auto& c : scene.CanonList) n += c->activeSelf();
        return n;
    };
    // Each 0.2 s counts from the frame of the cannon before.
    for (int i = 0; i < 5; ++i) Around(6.5 + i * GetParam().cannonGap * b.dt, shown, i, i + 1);
    for (size_t i = 0; i < scene.CanonList.size(); ++i)
        EXPECT_EQ(scene.CanonList[i]->GetComponent<BaseOder>()->row, static_cast<int>(i));
}

TEST_P(OpeningAt, TheHudShowsAtSevenSecondsAndSkySunsFallFromSeventeenOneEveryFive) {
    b.dt = GetParam().dt;
    GameScene& scene = b.Load();
    scene.StartGame({0, 1, 2, 3, 4}, {});
    // The HUD is recognised by the line it logs. Counting the lines, and not just looking for one,
    // also catches a HUD that is set up twice.
    auto huds = [&] { return static_cast<int>(std::count(b.logs.begin(), b.logs.end(), "初始化游戏UI内容")); };
    Around(7, huds, 0, 1);
    auto suns = [&] { return static_cast<int>(Suns(*b.engine).size()); };
    Around(17, suns, 0, 1);
    // The first sun must still be there when the second appears, so this also requires a sun to
    // last longer than five seconds.
    Around(22, suns, 1, 2);
}

INSTANTIATE_TEST_SUITE_P(, OpeningAt,
                         testing::Values(FrameTime{1.0 / 60, 12}, FrameTime{1.0 / 64, 13},
                                         FrameTime{0.01, 20}, FrameTime{0.02, 10}),
                         [](const testing::TestParamInfo<FrameTime>& i) {
                             // GoogleTest needs unique names made of letters, digits and
                             // underscores, so the frame rate is used and not the fraction.
                             // Rounding absorbs the division error and gives dt60, dt64, dt100 and
                             // dt50.
                             return "dt" + std::to_string(static_cast<int>(std::lround(1 / i.param.dt)));
                         });

TEST(Opening, TheCameraPansOverPreviewFiguresThatStayEightSeconds) {
    BattleScene b;
    b.content.WriteJson("Prefabs/Test/Figure.json", {{"name", "Figure"}});
    b.content.Edit("data/levels.json", [](nlohmann::json& j) {
        j["levels"][0]["defaultMonter"] = {"Prefabs/Test/Figure", "Prefabs/Test/Figure", "Prefabs/Test/Figure"};
    });
    GameScene& scene = b.Load();
    scene.StartGame({0, 1, 2, 3, 4}, {});
    auto figures = [&] {
        std::vector<engine::Object*> out;
        for (auto& o : b.engine->objects())
            if (o->name == "Figure" && !o->IsDestroyed()) out.push_back(o.get());
        return out;
    };
    engine::Transform& camera = scene.GameCamera->transform;
    // Taken before any frame runs, so it is the place the camera must come back to at 6 s.
    float home = camera.position().x;
    b.RunUntil(1.98);
    EXPECT_TRUE(figures().empty());
    b.RunUntil(2.0);
    ASSERT_EQ(figures().size(), 3u);
    engine::Vec3 lane0 = scene.swampPosition[0]->transform.position();
    float y4 = scene.swampPosition[4]->transform.position().y;
    for (engine::Object* f : figures()) {
        engine::Vec3 p = f->transform.position();
        // The figures may be scattered up to 0.1 sideways; the extra 0.0001 allows for float
        // rounding. Their height must lie between lane 4, the lowest, and lane 0, the highest.
        EXPECT_NEAR(p.x, lane0.x, 0.1001);
        EXPECT_GE(p.y, y4);
        EXPECT_LE(p.y, lane0.y);
        // Depth follows height, so a figure at y -1 must have z -4.
        EXPECT_FLOAT_EQ(p.z, p.y - 3);
    }
    b.RunUntil(4.0);
    EXPECT_GT(camera.position().x, home + 2);  // looking at the monsters' side
    b.RunUntil(6.0);
    EXPECT_FLOAT_EQ(camera.position().x, home);
    b.RunUntil(9.98);
    EXPECT_EQ(figures().size(), 3u);
    // The figures appeared at 2 s, so eight seconds end exactly here. The check at 9.98 s shows
    // that they did not leave early.
    b.RunUntil(10.0);
    EXPECT_TRUE(figures().empty());
}

TEST(Opening, PlantSlotsGetTheChosenRecordsAndTheRestAreHidden) {
    BattleScene b;
    GameScene& scene = b.Load();
    // The ids are out of order on purpose: slot 0 must get record 4 and slot 1 record 2, so a slot
    // filled by its own index would fail.
    scene.StartGame({4, 2}, {});
    ASSERT_EQ(scene.plantSeleted.size(), 5u);
    EXPECT_EQ(scene.plantSeleted[0]->GetComponent<GamePlantItem>()->id, 4);
    EXPECT_EQ(scene.plantSeleted[1]->GetComponent<GamePlantItem>()->txtprice, scene.dataPlants->plants[2].price);
    EXPECT_TRUE(scene.plantSeleted[1]->activeSelf());
    EXPECT_FALSE(scene.plantSeleted[2]->activeSelf());
    // The logged number is 5 although only two plants were chosen.
    EXPECT_TRUE(b.Logged("加载选择的植物数量:5"));
}

TEST(Opening, SkySunsLandInEveryLaneBandEvenWhenOnlyTheMiddleLaneIsOpen) {
    BattleScene b;
    b.SetNumberRow(1, 1);
    GameScene& scene = b.Load();
    scene.StartGame({0, 1, 2, 3, 4}, {});
    // Lowest and highest landing height for each lane, from the top down. The gaps count as no
    // lane: y 0.65 leaves the index at -1 and fails. At -1.52, where the last two bands meet, the
    // later match wins and gives lane 4.
    const float bands[5][2] = {{0.7f, 1.07f}, {0, 0.6f}, {-0.63f, -0.06f}, {-1.52f, -0.6f}, {-1.89f, -1.52f}};
    std::set<int> lanes;
    std::set<uint64_t> seen;
    // Samples at 17, 22 and so on up to 312 s, which is 60 moments, one for each expected sun.
    for (double t = 17; t < 17 + 5 * 60; t += 5) {
        b.RunUntil(t);
        for (Sun* s : Suns(*b.engine)) {
            // A sun can outlive the five seconds between samples. Its serial identifies it, so
            // each sun is judged once even if a later object reuses the address of an old one.
            if (!seen.insert(s->gameObject().serial()).second) continue;
            EXPECT_EQ(s->moveToX, std::round(s->moveToX));
            EXPECT_GE(s->moveToX, -1);
            EXPECT_LE(s->moveToX, 3);
            int lane = -1;
            for (int l = 0; l < 5; ++l)
                if (s->moveToY >= bands[l][0] && s->moveToY <= bands[l][1]) lane = l;
            EXPECT_NE(lane, -1) << "y " << s->moveToY;
            lanes.insert(lane);
        }
    }
    EXPECT_EQ(lanes, (std::set<int>{0, 1, 2, 3, 4}));
}

TEST(Opening, ASecondPlayIsIgnored) {
    BattleScene b;
    GameScene& scene = b.Load();
    EXPECT_TRUE(scene.StartWithFirstPlants());
    EXPECT_EQ(scene.listPlantSelected, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_FALSE(scene.StartWithFirstPlants());
    scene.StartGame({0, 1, 2, 3, 4}, {});
    // Well past 7 s, when the HUD shows, so that a second opening would have had time to log its
    // own line.
    b.RunUntil(13);
    EXPECT_EQ(std::count(b.logs.begin(), b.logs.end(), "初始化游戏UI内容"), 1);
    EXPECT_TRUE(b.Logged("StartGame: the battle has already started"));
}

}  // namespace
