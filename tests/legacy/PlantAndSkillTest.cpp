/*
 * Drives the older selection dialog by clicking its entries, as a player would, and checks what
 * may be chosen before a battle. Plants are limited by level and skills by ownership, and each
 * kind has its own maximum. The choices fill the slot bars in the order of clicking, five plants
 * bring up the play button, and Play hands both lists to GameScene. Stored state such as language
 * and skill counts is set before Open builds the dialog.
 */
#include <gtest/gtest.h>

#include "OlderWorld.h"
#include "data/Catalogues.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "legacy/ItemPlantSeleted.h"
#include "legacy/MagicItemSelected.h"
#include "panelkit/MagicItem.h"
#include "panelkit/MsgPanel.h"
#include "panelkit/PlantItem.h"
#include "panelkit/UIManager.h"
#include "profile/BrawnManager.h"

namespace {

struct OlderSelection : OlderWorld {
    // Returns what the button answers; a null entry or one without a Button counts as not pressed.
    static bool Press(const engine::ObjRef& entry) {
        auto* b = entry ? entry->GetComponent<engine::Button>() : nullptr;
        return b && b->Click();
    }
    void Plants(std::initializer_list<int> ids) {
        // The id is also the index in the dialog's list, and `at` throws on an id that is not
        // there.
        for (int id : ids) Press(Selection().plants.at(static_cast<size_t>(id)));
    }
    void Skills(std::initializer_list<int> ids) {
        for (int id : ids) Press(Selection().items.at(static_cast<size_t>(id)));
    }
    bool PlayShown() { return Selection().PlayButton->activeSelf(); }
};

TEST_F(OlderSelection, PlantsAboveTheLevelAreLockedAndCannotBeChosen) {
    struct Case {
        int level;
        engine::Language language;
        const char* lockText;
    };
    for (Case c : {Case{0, engine::Language::English, "Lock"}, Case{3, engine::Language::Chinese, "禁用"}}) {
        SCOPED_TRACE(c.level);
        locale.language = c.language;
        // The fresh engine and the scene opened on it come up with the language just set.
        Restart();
        Open(c.level, c.level + 1);
        const auto& records = Catalogues::Shared(*engine)->plants.plants;
        PlantAndSkill& dialog = Selection();
        ASSERT_EQ(dialog.plants.size(), records.size());
        int locked = 0, chosen = 0;
        for (size_t i = 0; i < records.size(); ++i) {
            auto* item = dialog.plants[i]->GetComponent<PlantItem>();
            // A plant opens at its own level: at level 3 a plant with levelUnlock 3 is open and
            // one with 4 is shut.
            bool shut = c.level < records[i].levelUnlock;
            locked += shut;
            EXPECT_EQ(item->Unlock(), !shut) << i;
            EXPECT_EQ(item->price->text, shut ? c.lockText : std::to_string(records[i].price)) << i;
            EXPECT_EQ(item->icon->sprite, shut ? records[i].iconLock : records[i].icon) << i;
            Press(dialog.plants[i]);
            // `chosen` still excludes this press, so open plants are taken while fewer than five
            // are chosen and refused after that.
            EXPECT_EQ(item->Seleted(), !shut && chosen < 5) << i;
            chosen += item->Seleted();
        }
        // Guards the test itself: without a locked plant the lock checks above would prove
        // nothing.
        EXPECT_GT(locked, 0);
        EXPECT_EQ(dialog.maxSeleted, 5);
    }
}

TEST_F(OlderSelection, TheFifthPlantShowsPlayASixthIsRefusedWithoutAWordAndSlotsFollowTheChoice) {
    Open(4, 5);
    PlantAndSkill& dialog = Selection();
    // Out of id order on purpose, so the list below shows that the order of clicking is kept.
    Plants({3, 0, 2, 1});
    EXPECT_FALSE(PlayShown());
    Plants({4});
    EXPECT_TRUE(PlayShown());
    Plants({5});
    EXPECT_EQ(dialog.listSeleted, (std::vector<int>{3, 0, 2, 1, 4}));
    EXPECT_FALSE(dialog.plants[5]->GetComponent<PlantItem>()->Seleted());
    EXPECT_EQ(UIManager::Find<MsgPanel>(*engine), nullptr);
    const auto& records = Catalogues::Shared(*engine)->plants.plants;
    for (size_t i = 0; i < 5; ++i) {
        auto* slot = dialog.plantsSeletedBar[i]->GetComponent<ItemPlantSeleted>();
        EXPECT_TRUE(dialog.plantsSeletedBar[i]->activeSelf());
        EXPECT_EQ(slot->Id(), dialog.listSeleted[i]);
        EXPECT_EQ(slot->price->text, std::to_string(records[static_cast<size_t>(dialog.listSeleted[i])].price));
    }
    // Pressing a chosen plant takes it back. The later ones move up, {3, 0, 2, 1, 4} becoming {3,
    // 2, 1, 4}, and the fifth slot is hidden.
    Plants({0});
    EXPECT_FALSE(PlayShown());
    EXPECT_EQ(dialog.listSeleted, (std::vector<int>{3, 2, 1, 4}));
    EXPECT_FALSE(dialog.plantsSeletedBar[4]->activeSelf());
}

TEST_F(OlderSelection, OnlyOwnedSkillsUpToThreeAreTakenAndPlayHandsTheChoiceOver) {
    // Skill 1 is left without a count, so it is the unowned one below.
    for (int id : {0, 2, 3, 5}) BrawnManager::Instance(*engine).SetSkillCount(id, 2);
    Open();
    PlantAndSkill& dialog = Selection();
    // 1 is refused as unowned, then 2, 0 and 5 fill the three places, and 3 is refused although it
    // is owned.
    Skills({1, 2, 0, 5, 3});
    EXPECT_EQ(dialog.listMagicSelected, (std::vector<int>{2, 0, 5}));
    EXPECT_EQ(UIManager::Find<MsgPanel>(*engine), nullptr);
    // Slot 1 holds skill 0, whose count was set to 2.
    EXPECT_EQ(dialog.magicSelectedGroup[1]->GetComponent<MagicItemSelected>()->price->text, "2");
    EXPECT_TRUE(dialog.magicSelectedGroup[2]->activeSelf());
    Plants({0, 1, 2, 3, 4});
    ASSERT_TRUE(Press(dialog.PlayButton));
    EXPECT_FALSE(PlayShown());
    EXPECT_TRUE(Core().Started());
    EXPECT_EQ(Core().listPlantSelected, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(Core().listMagicSeleted, (std::vector<int>{2, 0, 5}));
}

}  // namespace
