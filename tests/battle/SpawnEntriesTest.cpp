/*
 * Checks how the entries of a level's spawn list turn into live monsters when they name a boss,
 * and what happens when an entry's template fails. The fixture writes a boss template and appends
 * a matching record to the monster data. Each test then sets the list, loads the level and runs
 * time past the spawns. Content edits come before Load, so that the scene is built from them. The
 * results are read from the scene's monster list, its countdown and the log.
 */
#include <gtest/gtest.h>

#include <set>

#include "BattleScene.h"
#include "lane/BaseOder.h"
#include "monsters/Boss.h"
#include "monsters/MonterHealth.h"

namespace {

using nlohmann::json;

// A level whose spawn list the test writes, with one boss record (position 4) after the monsters.
struct SpawnEntries : testing::Test {
    BattleScene b;
    // Index of the appended record, also used as its id; the spawn lists name the boss by it.
    int bossRecord = 0;

    void SetUp() override {
        // nlohmann::json makes a braced list an object when every element is a pair starting with
        // a string, and an array otherwise: {"attack", "attack"} is an array of two, {{"type",
        // "BaseOder"}} an object with one key. The root and its Body child both carry a BaseOder,
        // which the row checks count on.
        b.content.WriteJson(
            "Prefabs/Test/Boss.json",
            {{"name", "TestBoss"},
             {"layer", "Zombies"},
             {"tag", "Zombies"},
             {"components",
              {{{"type", "BossLuoiHai"}, {"idleAnim", "idle"}, {"moveAnims", "walk"}, {"attackAnims", {"attack", "attack"}},
                {"deadAnim", "death"}, {"skelAnim", ""}, {"RayStart", "RayStart"}, {"RayEnd", "RayEnd"}},
               {{"type", "Movement"}, {"velocity", {-1, 0}}},
               {{"type", "MonterHealth"}},
               {{"type", "BaseOder"}},
               {{"type", "SkeletonAnimation"}, {"skeleton", "skeletons/monsters/Brute"}, {"animation", "idle"}}}},
             {"children",
              {{{"name", "RayStart"}, {"position", {0, 0}}},
               {{"name", "RayEnd"}, {"position", {-0.5, 0}}},
               {{"name", "Parts"},
                {"children",
                 {{{"name", "Body"},
                   {"layer", "Zombies"},
                   {"tag", "Zombies"},
                   {"components",
                    {{{"type", "Body"}}, {{"type", "BaseOder"}}, {{"type", "BoxCollider2D"}, {"size", {0.4, 0.5}}}}}}}}}}}});
        b.content.Edit("data/monsters.json", [&](json& j) {
            // Read before the push, so the old size is the index the new record gets.
            bossRecord = static_cast<int>(j["monters"].size());
            j["monters"].push_back({{"name", "TestBoss"}, {"id", bossRecord}, {"type", "Boss"}, {"healthBasic", 777},
                                    {"damageBasic", 33}, {"delayAttack", 2.5}, {"speedBasic", 0.3},
                                    {"prefab", "Prefabs/Test/Boss"}});
        });
    }
    // Replaces the first level's entries with one per id, in order. It changes content, so it has
    // to run before Load.
    void SetList(const std::vector<int>& ids) {
        b.content.Edit("data/levels.json", [&](json& j) {
            auto& lv = j["levels"][0];
            lv["NumberRow"] = 5;
            lv["listSwamp"] = json::array();
            for (int id : ids) lv["listSwamp"].push_back({{"monterId", id}, {"lastTime", 1}});
        });
    }
    // Plays until every entry has spawned (12 s of opening plus a second for each).
    GameScene& Play(size_t entries) {
        GameScene& scene = b.Load(1);
        scene.StartGame({0, 1, 2, 3, 4}, {});
        // One entry runs to 13.2 s and eight to 20.2 s; the last 0.2 s leaves room for the final
        // spawn.
        b.RunUntil(12.0 + static_cast<double>(entries) + 0.2);
        return scene;
    }
    static void Kill(engine::Object* o) { o->GetComponent<MonterHealth>()->TakenDamage(1e6f); }
};

TEST_F(SpawnEntries, ABossEntryGetsItsRecordWalksInItsSpawnRowAndItsDeathWinsTheLevel) {
    SetList({bossRecord});
    GameScene& scene = Play(1);
    ASSERT_EQ(scene.montersList.size(), 1u);
    engine::Object* boss = scene.montersList[0].get();
    auto* kind = boss->GetComponent<Boss>();
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->data.name, "TestBoss");
    // 777, 2.5 and 33 stand in the record and not in the template, so they show that the record
    // reached the spawned boss.
    EXPECT_EQ(boss->GetComponent<MonterHealth>()->currentHealth, 777);
    EXPECT_FLOAT_EQ(kind->timeLoadAtk, 2.5f);
    EXPECT_EQ(kind->damage, 33);
    EXPECT_EQ(kind->state, MonterState::Walk);
    EXPECT_LT(boss->transform.position().x, 5.3f);
    // The start step of this kind runs; the boss and every part keep the lane it was spawned in.
    int row = boss->GetComponent<BaseOder>()->row;
    std::vector<BaseOder*> orders;
    // The flag takes in inactive children, so a switched-off part would be checked too.
    boss->GetComponentsInChildren(orders, true);
    ASSERT_EQ(orders.size(), 2u);
    for (auto* o : orders) EXPECT_EQ(o->row, row) << o->transform().Path();
    b.logs.clear();
    Kill(boss);
    // The win follows about two seconds after the last death: not yet at 1.9 s, logged by 2.1 s.
    b.RunUntil(b.engine->unscaledTime() + 1.9);
    EXPECT_FALSE(b.Logged("游戏胜利"));
    b.RunUntil(b.engine->unscaledTime() + 0.2);
    EXPECT_TRUE(b.Logged("游戏胜利"));
    EXPECT_EQ(scene.monterCount, 0);
}

TEST_F(SpawnEntries, BossesKeepTheirSpawnRowInEveryLane) {
    SetList({bossRecord, bossRecord, bossRecord, bossRecord, bossRecord, bossRecord, bossRecord, bossRecord});
    GameScene& scene = Play(8);
    std::set<int> rows;
    for (auto& ref : scene.montersList) {
        std::vector<BaseOder*> orders;
        ref->GetComponentsInChildren(orders, true);
        // Comparing with the boss's own first BaseOder checks its parts without knowing which row
        // it was given.
        for (auto* o : orders) EXPECT_EQ(o->row, orders[0]->row);
        rows.insert(orders[0]->row);
    }
    EXPECT_GT(rows.size(), 1u);  // not all in one row, let alone row 0
}

TEST_F(SpawnEntries, AnEntryWhoseTemplateFailsIsCountedDownWithOneLine) {
    // The failing entry comes first. At 13.1 s it has already left the count of two, while the
    // second entry is due only at 14 s.
    SetList({1, 0});
    GameScene& scene = b.Load(1);
    // Changes the loaded data, so it needs the scene that Load returns and must come before the
    // entry spawns.
    scene.dataMonter->monters[1].prefab = engine::TemplateRef("Prefabs/Test/Missing");
    scene.StartGame({0, 1, 2, 3, 4}, {});
    b.RunUntil(13.1);
    EXPECT_EQ(scene.monterCount, 1);
    int lines = 0;
    for (auto& l : b.logs) lines += l.find("could not be spawned; counted down") != std::string::npos;
    EXPECT_EQ(lines, 1);
    b.RunUntil(14.2);
    ASSERT_EQ(scene.montersList.size(), 1u);
    Kill(scene.montersList[0].get());
    // This is 2.1 s after the kill, so the entry that never spawned does not hold back the win.
    b.RunUntil(16.3);
    EXPECT_TRUE(b.Logged("游戏胜利"));
}

}  // namespace
