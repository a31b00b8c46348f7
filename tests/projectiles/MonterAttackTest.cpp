/*
 * Places a stationary MonterAttack among plants of two rows and checks which of them its area type
 * lets it strike, and how its row sets the drawing order. Hit() builds the attack, and the tests
 * then compare the plants' health before and after its 0.3 s life.
 */
#include <gtest/gtest.h>

#include "../monsters/BattleFixture.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "projectiles/MonterAttack.h"

using namespace battletest;

namespace {

class MonterAttackTest : public BattleFixture {
protected:
    MonterAttack* Hit(ExploType type, int row, int damage = 25) {
        engine::Object* o = engine->CreateObject("Hit");
        o->SetActive(false);
        o->layer = engine->layers().NameToLayer("Effect");
        o->transform.localPosition = {0, RowY(row), 0};
        auto* a = o->AddComponent<MonterAttack>();
        a->type = type;
        a->time = 0.3f;
        // Wide enough to overlap plants in the neighbouring row, so it is the type and not the
        // distance that spares them.
        o->AddComponent<engine::CircleCollider2D>()->radius = 1.5f;
        o->SetActive(true);
        o->SendMessage("SetRowOder", row);
        o->SendMessage("SetDamage", damage);
        return a;
    }
};

TEST_F(MonterAttackTest, AreaRuleDecidesWhichPlantsAreStruckOncePerEntry) {
    struct Case {
        ExploType type;
        bool own, other;
    } cases[] = {{ExploType::Single, true, false}, {ExploType::MutilRow, true, false},
                 {ExploType::MutilAll, true, true}, {ExploType::Normal, false, false},
                 {ExploType::Posion, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        HealPlants* own = Plant(2, 0.2f, 100);
        HealPlants* other = Plant(1, 0.2f, 100);
        HealPlants* untagged = Plant(2, -0.2f, 100, "Untagged");  // still on the plants' layer
        engine::ObjRef hit(&Hit(c.type, 2)->gameObject());
        // Ends before the 0.3 s life does. The plants overlap the attack all this time, yet 100
        // drops only to 75, so staying inside does not strike again.
        Run(0.25);
        EXPECT_TRUE(hit);
        EXPECT_EQ(own->currentHealth, c.own ? 75 : 100);
        EXPECT_EQ(other->currentHealth, c.other ? 75 : 100);
        EXPECT_EQ(untagged->currentHealth, c.own ? 75 : 100);
        Run(0.1);
        EXPECT_FALSE(hit);
        // The plants must go before the next case, or its attack would overlap the old ones too.
        for (HealPlants* p : {own, other, untagged}) engine->Destroy(&p->gameObject());
        Step();
    }
}

TEST_F(MonterAttackTest, RowOrderGoesToEverySpriteForRowsOnTheBoardOnly) {
    MonterAttack* a = Hit(ExploType::Single, 0);
    // Added after Hit() has already sent a row, so the sprite gets its order only if the later
    // call looks for sprites anew.
    auto* sprite = engine->CreateObject("Claw", &a->gameObject())->AddComponent<engine::SpriteRenderer>();
    a->SetRowOder(4);
    EXPECT_EQ(sprite->sortingOrder, 45 + 3);
    a->SetRowOder(-1);
    EXPECT_EQ(a->row, -1);
    EXPECT_EQ(sprite->sortingOrder, 48);
}

}  // namespace
