/*
 * Tests the skill slots and the skill drag figure inside a loaded battle scene. The CrowSkill
 * tests fill and reveal bare slots that WithSlots adds, stepping frames by hand so that times can
 * be checked to within a frame. The SkillItemDrag test calls the trigger handlers directly, so the
 * order of entering and leaving is exact and no colliders have to meet.
 */
#include <gtest/gtest.h>

#include "BattleScene.h"
#include "battle/CrowSkill.h"
#include "battle/SkillItem.h"
#include "battle/SkillItemDrag.h"
#include "engine/Layers.h"
#include "engine/physics2d/CircleCollider2D.h"

namespace {

// The scene's skill component with three bare slots of its own.
CrowSkill& WithSlots(BattleScene& b) {
    // Load creates the engine that everything below needs. WithoutSelection then steps two frames,
    // so the clocks are already past zero when a test begins and times must be measured from a
    // stored start.
    b.Load(1);
    b.WithoutSelection();
    CrowSkill* crow = CrowSkill::Instance(*b.engine);
    for (int i = 0; i < 3; ++i) {
        engine::Object* slot = b.engine->CreateObject("Slot" + std::to_string(i));
        slot->AddComponent<SkillItem>();
        // The tests address these slots as 0 to 2, so they rely on `SkillOj` being empty before
        // this loop.
        crow->SkillOj.emplace_back(slot);
    }
    return *crow;
}

TEST(CrowSkill, InitFillsTheChosenSlotsAndShowRevealsThem02sApart) {
    BattleScene b;
    // The count is stored under a key that ends in the skill's id. It is set for skill 4 alone, so
    // skill 5 in the next slot has to show 0.
    b.prefs.SetInt("RunItemSkill4", 6);
    CrowSkill& crow = WithSlots(b);
    crow.Init({4, 5, 0});
    auto item = [&](int i) { return crow.SkillOj[static_cast<size_t>(i)]->GetComponent<SkillItem>(); };
    EXPECT_EQ(item(0)->id, 4);
    EXPECT_EQ(item(0)->Txtprice(), "6");
    EXPECT_EQ(item(1)->Txtprice(), "0");  // no stored count
    // Id 0 is a real skill, the first entry of the shop list, and must not be taken for an empty
    // slot.
    EXPECT_EQ(item(2)->itemDragPrefab.path(), crow.ItemsData()->itemsShop[0].iconDrag.path());
    EXPECT_FLOAT_EQ(item(2)->timeReload, 5);
    const double shown = b.engine->time();
    crow.Show();
    // -1 means not seen yet, so only the first frame in which a slot is active is recorded.
    std::vector<double> at(3, -1);
    while (b.engine->time() < shown + 1.2) {
        b.engine->Step(b.dt);
        for (int i = 0; i < 3; ++i)
            if (at[static_cast<size_t>(i)] < 0 && crow.SkillOj[static_cast<size_t>(i)]->activeSelf())
                at[static_cast<size_t>(i)] = b.engine->time() - shown;
    }
    // The slots are due 0.4, 0.6 and 0.8 s after Show. They are looked at only after each step, so
    // a slot may be seen up to one frame late; the small extra absorbs rounding.
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(at[static_cast<size_t>(i)], 0.4 + 0.2 * i, b.dt + 1e-6) << "slot " << i;
}

TEST(CrowSkill, NoChosenSkillsHideEverySlotAndShowRevealsNone) {
    BattleScene b;
    CrowSkill& crow = WithSlots(b);
    crow.Init({});
    crow.Show();
    // Well past the 0.8 s at which the third slot would have appeared had it been chosen.
    b.RunUntil(b.engine->unscaledTime() + 1.5);
    for (auto& slot : crow.SkillOj) EXPECT_FALSE(slot->activeSelf());
}

TEST(CrowSkill, ASecondOneInTheSceneRemovesItselfAndLeavesTheFirst) {
    BattleScene b;
    CrowSkill& first = WithSlots(b);
    engine::Object* second = b.engine->CreateObject("SecondCrow");
    second->AddComponent<CrowSkill>();
    // The second component marks its object destroyed while it is being added, before any frame
    // runs. The step after this lets the removal finish, to show that it does not clear the first
    // one's registration.
    EXPECT_TRUE(second->IsDestroyed());
    b.engine->Step(b.dt);
    EXPECT_EQ(CrowSkill::Instance(*b.engine), &first);
}

// The drag figure's target: the candidate entered last is enlarged; when it leaves while another is
// still overlapped, the other becomes the target without being enlarged and the leaver keeps its size.
TEST(SkillItemDrag, TheLastCandidateEnteredIsTheTarget) {
    BattleScene b;
    b.Load(1);
    b.WithoutSelection();
    engine::Engine& e = *b.engine;
    const int plants = e.layers().NameToLayer("Plants");
    auto candidate = [&](const char* name, int layer) {
        engine::Object* o = e.CreateObject(name);
        o->layer = layer;
        return o->AddComponent<engine::CircleCollider2D>();
    };
    engine::Object* figure = e.CreateObject("Figure");
    auto* drag = figure->AddComponent<SkillItemDrag>();
    // The id decides which objects count as candidates; with skill 0 those on the Plants layer do
    // and the one on Zombies does not.
    drag->id = 0;
    auto* a = candidate("A", plants);
    auto* c = candidate("C", plants);
    auto* other = candidate("NotAPlant", e.layers().NameToLayer("Zombies"));
    drag->OnTriggerEnter2D(*a);
    // Enters between the two plants, to show that an object on the wrong layer is neither enlarged
    // nor put in the order of candidates.
    drag->OnTriggerEnter2D(*other);
    drag->OnTriggerEnter2D(*c);
    EXPECT_EQ(drag->targetObject.get(), &c->gameObject());
    EXPECT_FLOAT_EQ(c->gameObject().transform.localScale.x, 1.1f);
    EXPECT_FLOAT_EQ(a->gameObject().transform.localScale.x, 1);
    EXPECT_FLOAT_EQ(other->gameObject().transform.localScale.x, 1);
    drag->OnTriggerExit2D(*c);
    EXPECT_EQ(drag->targetObject.get(), &a->gameObject());
    EXPECT_FLOAT_EQ(a->gameObject().transform.localScale.x, 1);
    EXPECT_FLOAT_EQ(c->gameObject().transform.localScale.x, 1.1f);
    drag->OnTriggerExit2D(*a);
    EXPECT_EQ(drag->targetObject.get(), nullptr);
    EXPECT_FLOAT_EQ(a->gameObject().transform.localScale.x, 1);
    drag->id = 9;  // no such skill: nothing is a candidate
    drag->OnTriggerEnter2D(*a);
    EXPECT_EQ(drag->targetObject.get(), nullptr);
}

}  // namespace
