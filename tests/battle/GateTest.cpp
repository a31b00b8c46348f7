/*
 * Opens pairs of linked gates from a boss's position and checks which monsters they carry across,
 * then checks that a fire effect lands level with a lane and carries that lane's row. The fixture
 * writes its gate prefab before the scene loads and places bare monsters by row and position. The
 * gate tests get the entrance at once, run the clock on for the exit, and then step single frames
 * so that contacts can act. The results are read from the engine's object list.
 */
#include <gtest/gtest.h>

#include <set>

#include "BattleScene.h"
#include "battle/GateTelepot.h"
#include "lane/BaseOder.h"
#include "engine/Layers.h"
#include "monsters/Body.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "projectiles/BulletAutoDestroy.h"
#include "projectiles/MonterAttack.h"

namespace {

using nlohmann::json;

struct Gates : testing::Test {
    BattleScene b;
    GameScene* scene = nullptr;
    void SetUp() override {
        // The prefab leaves its collider disabled and names no row. The first test therefore shows
        // that opening the gate supplies both: an enabled collider and the boss's row, 3.
        b.content.WriteJson("Prefabs/Test/Gate.json",
                            {{"name", "Gate"},
                             {"components",
                              {{{"type", "GateTelepot"}},
                               {{"component", "BulletAutoDestroy"}, {"type", "Normal"}, {"hasTakenDame", false}, {"time", 30}},
                               {{"type", "BoxCollider2D"}, {"size", {0.4, 0.4}}, {"enabled", false}}}}});
        scene = &b.Load();
    }
    // The gate needs two things from a monster, which this helper supplies: a row to compare with
    // its own and a collider to touch it with.
    engine::Object* Walker(int row, engine::Vec3 at) {
        engine::Object* m = b.engine->CreateObject("Walker");
        m->layer = b.engine->layers().NameToLayer("Zombies");
        m->AddComponent<BaseOder>()->row = row;
        m->AddComponent<engine::BoxCollider2D>()->size = {0.2f, 0.2f};
        m->transform.SetPosition(at);
        return m;
    }
    // Keeps the order of the object list. The tests rely on it, taking index 0 as the entrance and
    // index 1 as the exit created later.
    std::vector<GateTelepot*> GatesNow() {
        std::vector<GateTelepot*> out;
        for (auto& o : b.engine->objects())
            if (auto* g = o->GetComponent<GateTelepot>()) out.push_back(g);
        return out;
    }
};

TEST_F(Gates, ThePairOpensInTheBossRowAndMovesOnlyThatRowsMonsters) {
    engine::Object* boss = Walker(3, {2, -1.05f});
    engine::Object* hand = b.engine->CreateObject("Hand", boss);
    hand->transform.localPosition = {0.5f, 0};
    scene->CreateTelepotGate("Prefabs/Test/Gate", hand->transform, *boss);
    ASSERT_EQ(GatesNow().size(), 1u);
    GateTelepot* in = GatesNow()[0];
    EXPECT_EQ(in->type, GateTelepot::GateType::In);
    EXPECT_EQ(in->gameObject().GetComponent<BulletAutoDestroy>()->row, 3);
    EXPECT_TRUE(in->gameObject().GetComponent<engine::BoxCollider2D>()->enabled());
    boss->transform.SetPosition({1, -1.05f});  // the boss walks on before the exit opens
    b.RunUntil(0.3);
    ASSERT_EQ(GatesNow().size(), 2u);
    GateTelepot* out = GatesNow()[1];
    EXPECT_EQ(out->type, GateTelepot::GateType::Out);
    EXPECT_EQ(in->gateOut.get(), &out->gameObject());
    // The exit is placed from where the hand is when the exit opens, not from the entrance. The
    // boss has moved to x 1 and the hand is 0.5 further, so the exit is 3 to the left of 1.5, at
    // -1.5. Measured from the entrance at 2.5 it would have been -0.5.
    EXPECT_FLOAT_EQ(out->transform().position().x, 1.5f - 3);

    engine::Vec3 gate = in->transform().position();
    // Both monsters stand on the same spot in the entrance, so only their rows, 3 and 2, can
    // explain why one moves and the other stays.
    engine::Object* same = Walker(3, gate);
    engine::Object* other = Walker(2, gate);
    b.engine->Step(1.0f / 60);
    EXPECT_FLOAT_EQ(same->transform.position().x, out->transform().position().x);
    EXPECT_FLOAT_EQ(other->transform.position().x, gate.x);
    b.engine->Step(1.0f / 60);  // it has left the entrance
    same->transform.SetPosition(gate);  // entering again later moves it again
    b.engine->Step(1.0f / 60);
    EXPECT_FLOAT_EQ(same->transform.position().x, out->transform().position().x);
}

TEST_F(Gates, APartThatEntersCarriesItsWholeBossThrough) {
    engine::Object* boss = Walker(3, {2, -1.05f});
    scene->CreateTelepotGate("Prefabs/Test/Gate", boss->transform, *boss);
    b.RunUntil(0.3);
    ASSERT_EQ(GatesNow().size(), 2u);
    engine::Vec3 gate = GatesNow()[0]->transform().position(), exit = GatesNow()[1]->transform().position();
    engine::Object* big = b.engine->CreateObject("Big");
    // The root stands 0.6 to the right of the gate and has neither a row nor a collider. Only the
    // part nested two levels below it can set off the gate.
    big->transform.SetPosition({gate.x + 0.6f, gate.y});
    engine::Object* parts = b.engine->CreateObject("Parts", big);
    engine::Object* body = Walker(3, {gate.x, gate.y + 0.1f});
    body->transform.SetParent(&parts->transform);
    body->AddComponent<Body>();
    b.engine->Step(1.0f / 60);
    EXPECT_NEAR(body->transform.position().x, exit.x, 1e-5);
    // The root keeps its 0.6 lead over the part, so the whole tree was shifted by one offset. Had
    // the root itself been put on the exit, the part would have ended 0.6 to the left of it.
    EXPECT_NEAR(big->transform.position().x, exit.x + 0.6f, 1e-5);
}

TEST_F(Gates, NoExitWhenTheCastingPointIsGone) {
    engine::Object* boss = Walker(1, {2, 0.25f});
    scene->CreateTelepotGate("Prefabs/Test/Gate", boss->transform, *boss);
    // The boss goes after the entrance opens but before the exit does. By 0.3 s the other tests
    // have two gates, so waiting until 0.5 s shows that no exit comes late.
    b.engine->Destroy(boss);
    b.RunUntil(0.5);
    EXPECT_EQ(GatesNow().size(), 1u);
}

TEST(EffectAll, TheFireLandsOnACellWithThatCellsRowAndTheDamage) {
    BattleScene b;
    b.content.WriteJson("Prefabs/Test/Fire.json",
                        {{"name", "Fire"}, {"components", {{{"component", "MonterAttack"}, {"type", "MutilRow"}, {"time", 5}}}}});
    GameScene& scene = b.Load();
    std::set<int> rows;
    // Forty casts give five lanes ample chance to turn up. With an even pick, a given lane would
    // be missed by all forty about once in 7,500 runs (0.8 to the power of 40).
    for (int i = 0; i < 40; ++i) scene.CreateEffectAll("Prefabs/Test/Fire", 35);
    for (auto& o : b.engine->objects()) {
        auto* fire = o->GetComponent<MonterAttack>();
        if (!fire) continue;
        EXPECT_EQ(fire->damage, 35);
        // Column 0 stands for the whole lane, since only the height is compared. The null check
        // must stop the test here, because the next line reads through the pointer.
        engine::Object* cell = scene.CellAt(fire->row, 0);
        ASSERT_NE(cell, nullptr);
        EXPECT_FLOAT_EQ(o->transform.position().y, cell->transform.position().y);
        rows.insert(fire->row);
    }
    EXPECT_EQ(rows.size(), 5u);  // any lane, blocked or not
}

}  // namespace
