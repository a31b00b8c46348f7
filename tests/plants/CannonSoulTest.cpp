/*
 * Follows a lane cannon through its single shot, its spent state and its reload, in a real battle
 * scene. MiddleCannon loads the level, subscribes Fired, starts the game and runs to second 8
 * before handing over the cannon of row 2. Tests then spawn monsters in that row and step the
 * engine, comparing the recorded firing times with the cannon's state and animation.
 */
#include "plants/CannonSoul.h"

#include <gtest/gtest.h>

#include "../battle/BattleScene.h"
#include "lane/BattleEvents.h"
#include "monsters/MonterBase.h"

namespace {

struct Fired : BattleEvents::Observer {
    // Times are taken from the engine's game time, so they must be compared with time() and not
    // with unscaledTime().
    std::vector<double> at;
    engine::Engine* engine = nullptr;
    void OnCannonFired(engine::Object&, int row) override {
        EXPECT_EQ(row, 2);
        at.push_back(engine->time());
    }
};

// Level 1 after the opening, every cannon shown; the middle lane's cannon is returned.
CannonSoul& MiddleCannon(BattleScene& b, Fired& fired) {
    GameScene& scene = b.Load(1);
    // Set before subscribing, because the handler reads the time through this pointer.
    fired.engine = b.engine.get();
    BattleEvents::Of(*b.engine).Subscribe(fired);
    scene.StartGame({0, 1, 2, 3, 4}, {});
    b.RunUntil(8);
    return *scene.CanonList[2]->GetComponent<CannonSoul>();
}

TEST(CannonSoul, FiresOnceAtTheFirstMonsterAndLetsEveryMonsterWalkPast) {
    BattleScene b;
    Fired fired;
    CannonSoul& cannon = MiddleCannon(b, fired);
    cannon.damagePerShoot = 1;  // nobody dies: every monster walks the whole lane
    GameScene& scene = *GameScene::Instance(*b.engine);
    std::vector<engine::Object*> monsters;
    for (int i = 0; i < 3; ++i) {
        monsters.push_back(scene.SpawnMonter(1, 2));
        b.RunUntil(b.engine->unscaledTime() + 1.5);
    }
    float cannonX = cannon.transform().position().x;
    // Until the first of them has walked over the cannon and on past it.
    while (monsters[0]->transform.position().x > cannonX - 0.25f && b.engine->unscaledTime() < 200) {
        b.engine->Step(1.0f / 60);
        // Checked for all three in each frame, so even a brief stop at the cannon would fail.
        for (auto* m : monsters) ASSERT_EQ(m->GetComponent<MonterBase>()->state, MonterState::Walk);
    }
    // The loop also ends at 200 seconds; this shows that it ended because the monster had passed.
    EXPECT_LT(monsters[0]->transform.position().x, cannonX);
    EXPECT_EQ(fired.at.size(), 1u);
    // Despite its name, Reloaded() is true once the shot is used and false again after
    // ReloadCanon.
    EXPECT_TRUE(cannon.Reloaded());
    EXPECT_EQ(cannon.anim->CurrentAnimation(0), "spent");
}

TEST(CannonSoul, AReloadedCannonFiresAgainEightTenthsOfASecondAfterTheReload) {
    BattleScene b;
    // Edited before the level is loaded. Entry 1 is the kind spawned below, and with speed 0 it
    // stays in the line of fire for both shots.
    b.content.Edit("data/monsters.json", [](nlohmann::json& j) { j["monters"][1]["speedBasic"] = 0; });
    Fired fired;
    CannonSoul& cannon = MiddleCannon(b, fired);
    cannon.damagePerShoot = 1;
    engine::Object* m = GameScene::Instance(*b.engine)->SpawnMonter(1, 2);
    m->transform.SetPosition({0, cannon.transform().position().y, 0});  // stands in the line
    while (!cannon.Reloaded() && b.engine->time() < 20) b.engine->Step(1.0f / 60);
    ASSERT_EQ(fired.at.size(), 1u);
    b.RunUntil(b.engine->unscaledTime() + 2);  // spent: nothing more however long it waits
    ASSERT_EQ(fired.at.size(), 1u);
    double reload = b.engine->time();
    cannon.ReloadCanon();
    // The cannon is ready again well before 0.8 seconds, but it has not fired yet: the shot would
    // have made Reloaded() true.
    b.RunUntil(b.engine->unscaledTime() + 0.31);
    EXPECT_FALSE(cannon.Reloaded());
    EXPECT_EQ(cannon.anim->CurrentAnimation(0), "idle");
    b.RunUntil(b.engine->unscaledTime() + 1);
    ASSERT_EQ(fired.at.size(), 2u);
    // Firing happens on a frame, so it may miss the exact 0.8 by up to one frame.
    EXPECT_NEAR(fired.at[1] - reload, 0.8, 1.0 / 60 + 1e-6);
}

}  // namespace
