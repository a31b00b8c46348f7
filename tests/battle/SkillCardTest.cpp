#include <gtest/gtest.h>

#include "BattleScene.h"
#include "battle/PlayerActions.h"
#include "battle/PlayerPointer.h"
#include "lane/BaseOder.h"
#include "lane/Cell.h"
#include "engine/Layers.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "monsters/MonterHealth.h"

namespace {

constexpr int kRow = 2;
// A cell centre of row 2 beyond the reach of the lane's cannon.
constexpr float kX = 3.2f, kRowY = -0.4f;

// Drops the bomb card (skill 5, two owned) on `target` through the pointer and waits out the blast.
void Bomb(BattleScene& b, engine::Object& target) {
    PlayerPointer pointer(*b.engine);
    ASSERT_TRUE(pointer.PressSkillCard(0));
    pointer.DragTo(PlayerPointer::TargetPoint(target));
    b.engine->Step(b.dt);
    pointer.Up(PlayerPointer::TargetPoint(target));
    b.RunUntil(b.engine->unscaledTime() + 1.5);
}

int BombDamage(BattleScene& b) {
    int damage = 0;
    b.content.Edit("Prefabs/Skills/Bomb.json",
                   [&](nlohmann::json& j) { damage = j["components"][0]["damage"].get<int>(); });
    return damage;
}

GameScene& Opened(BattleScene& b) {
    b.prefs.SetInt("RunItemSkill5", 2);
    GameScene& scene = b.Load(1);
    scene.StartGame({0, 1, 2, 3, 4}, {5});
    b.RunUntil(8);
    return scene;
}

// The bomb strikes once for a monster's root and once more for anything in a lane: an ordinary monster
// carries both, a target with a row but no MonterBase (as a boss is) only one.
TEST(SkillCard, TheBombStrikesOnceForEachOfMonterBaseAndBaseOderOnItsTarget) {
    for (bool ordinary : {true, false}) {
        BattleScene b;
        const int damage = BombDamage(b);
        GameScene& scene = Opened(b);
        engine::Object* target = nullptr;
        if (ordinary) {
            target = scene.SpawnMonter(2, kRow);
            ASSERT_NE(target, nullptr);
            // It walks in from the street, off screen, onto the lawn.
            while (target->transform.position().x > kX) b.engine->Step(b.dt);
        } else {
            target = b.engine->CreateObject("RowOnly");
            target->layer = b.engine->layers().NameToLayer("Zombies");
            target->transform.SetPosition({kX, kRowY, 0});
            target->AddComponent<BaseOder>()->row = kRow;
            target->AddComponent<engine::BoxCollider2D>()->size = {0.5f, 0.8f};
            target->AddComponent<MonterHealth>()->MaxHealth(5000);
            b.engine->Step(b.dt);
        }
        auto* health = target->GetComponent<MonterHealth>();
        const int before = health->currentHealth;
        Bomb(b, *target);
        EXPECT_EQ(before - health->currentHealth, (ordinary ? 2 : 1) * damage)
            << (ordinary ? "ordinary" : "row only");
        EXPECT_EQ(b.prefs.GetInt("RunItemSkill5"), 1);
    }
}

// Letting go of the card ends the highlight: the target is back to its own size, and so is its
// collider, whether the skill took (a shield on a plant) or not (a reload on a cannon not spent yet).
TEST(SkillCard, LettingGoOfTheCardPutsItsTargetBackToItsOwnSize) {
    for (int skill : {0, 2}) {
        BattleScene b;
        b.prefs.SetInt("RunItemSkill" + std::to_string(skill), 2);
        GameScene& scene = b.Load(1);
        scene.StartGame({0, 1, 2, 3, 4}, {skill});
        b.RunUntil(8);
        engine::Object* target = scene.CanonList[kRow].get();
        if (skill == 0) {
            engine::Object* cell = nullptr;
            for (auto& ref : scene.GridCell)
                if (auto* c = ref ? ref->GetComponent<Cell>() : nullptr; c && c->row == kRow && c->colum == 3)
                    cell = ref.get();
            ASSERT_NE(cell, nullptr);
            PlayerActions::Refusal why{};
            target = PlayerActions(scene).Place(scene.dataPlants->plants[1], cell, why);
            b.engine->Step(b.dt);
        }
        ASSERT_NE(target, nullptr);
        PlayerPointer pointer(*b.engine);
        ASSERT_TRUE(pointer.PressSkillCard(0));
        pointer.DragTo(PlayerPointer::TargetPoint(*target));
        b.engine->Step(b.dt);
        ASSERT_FLOAT_EQ(target->transform.localScale.x, 1.1f) << skill;
        pointer.Up(PlayerPointer::TargetPoint(*target));
        b.engine->Step(b.dt);
        EXPECT_EQ(b.prefs.GetInt("RunItemSkill" + std::to_string(skill)), skill == 0 ? 1 : 2);
        EXPECT_FLOAT_EQ(target->transform.localScale.x, 1) << skill;
        EXPECT_FLOAT_EQ(target->transform.localScale.y, 1) << skill;
    }
}

}  // namespace
