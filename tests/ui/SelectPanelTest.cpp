/*
 * Drives the plant and skill selection that opens before a battle. Open() starts a battle, lets it
 * build its own panel and keeps a pointer to it; Plants() and Skills() then press entries by
 * number, which the first test shows to be the same as their id. The panel keeps the chosen ids in
 * two lists, and these decide what is accepted, whether the start button shows and what the battle
 * receives. Tests that need owned skills or another language must set them before Open(), since
 * the entries read them as they are built.
 */
#include <gtest/gtest.h>

#include "MenuWorld.h"
#include "data/Catalogues.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "panelkit/MagicItem.h"
#include "panelkit/PlantItem.h"
#include "ui/SelectPanel.h"
#include "ui/shop/ShopPanel.h"
#include "panelkit/MsgPanel.h"
#include "panelkit/MutilLangue.h"

namespace {

struct Selection : MenuWorld {
    GameScene* scene = nullptr;
    SelectPanel* panel = nullptr;

    // The battle's own selection, built on its first frame.
    void Open(int level = 1) {
        // A failed assertion in here leaves only this helper and not the test that called it; that
        // also holds for Plants() and Skills().
        scene = &Battle(level);
        Frames();
        panel = UIManager::Find<SelectPanel>(*engine);
        ASSERT_NE(panel, nullptr);
    }
    // Pressing an entry that is already chosen takes it back, so a repeated id undoes itself. at()
    // throws for an id outside the list and does not read past its end.
    void Plants(std::initializer_list<int> ids) {
        for (int id : ids) ASSERT_TRUE(Press(panel->plants.at(static_cast<size_t>(id)))) << "plant " << id;
    }
    void Skills(std::initializer_list<int> ids) {
        for (int id : ids) ASSERT_TRUE(Press(panel->items.at(static_cast<size_t>(id)))) << "skill " << id;
    }
    bool StartShown() const { return panel->startGameBtn->gameObject().activeSelf(); }
    std::string Message() {
        auto* msg = UIManager::Find<MsgPanel>(*engine);
        // Without a message panel the result is empty, which differs from the text of any refusal.
        return msg ? msg->Message() : "";
    }
};

TEST_F(Selection, EntriesFollowTheCatalogueOrderedByIdWithPricesAndOwnedCounts) {
    // Written out of order: the panel orders the shared catalogues themselves.
    content.Edit("data/plants.json",
                 [](nlohmann::json& j) { std::reverse(j["plants"].begin(), j["plants"].end()); });
    // Puts the skills with the first and seventh places exchanged, so an order taken straight from
    // the data would fail the id checks below.
    content.Edit("data/shop.json",
                 [](nlohmann::json& j) { std::swap(j["itemsShop"][0], j["itemsShop"][6]); });
    Profile().SetSkillCount(2, 3);
    Open();
    Catalogues* c = Catalogues::Shared(*engine);
    ASSERT_EQ(panel->plants.size(), c->plants.plants.size());
    ASSERT_EQ(panel->items.size(), c->shop.itemsShop.size());
    for (size_t i = 0; i < panel->plants.size(); ++i) {
        auto* item = panel->plants[i]->GetComponent<PlantItem>();
        EXPECT_EQ(item->Id(), static_cast<int>(i));
        // The shared catalogue itself is in order by now, not just the entries, so other code can
        // match index and id as well.
        EXPECT_EQ(c->plants.plants[i].id, static_cast<int>(i));
        EXPECT_EQ(item->price->text, std::to_string(c->plants.plants[i].price));
        EXPECT_EQ(item->icon->sprite, c->plants.plants[i].icon);
        // On an unlocked entry iconSeleted is active even while Seleted() is false, so its
        // visibility does not tell whether the plant is chosen.
        EXPECT_TRUE(item->Unlock() && item->iconSeleted->gameObject().activeSelf());
        EXPECT_FALSE(item->Seleted());
    }
    for (size_t i = 0; i < panel->items.size(); ++i) {
        auto* item = panel->items[i]->GetComponent<MagicItem>();
        EXPECT_EQ(item->Id(), static_cast<int>(i));
        // Only skill 2 was given a count; the others must read 0 and not an empty text.
        EXPECT_EQ(item->Number(), i == 2 ? "3" : "0");
        EXPECT_EQ(item->values->text, item->Number());
        EXPECT_EQ(item->icon->sprite, c->shop.itemsShop[i].icon);
    }
    EXPECT_FALSE(StartShown());
}

TEST_F(Selection, TheDetailAreaReadsThisRunsLanguageFromTheTableThoughTheHomeNeverOpened) {
    // A profile whose table an English run wrote, now played in Chinese straight into a battle.
    prefs.SetString("plant.chimebell.name", "Chime Bell");
    locale.language = engine::Language::Chinese;
    Open();
    const MutilLangue* table = MutilLangue::Shared(*engine);
    ASSERT_NE(table, nullptr);
    const DataPlants::Plant& first = Catalogues::Shared(*engine)->plants.plants[0];
    ASSERT_NE(table->Find(first.name), nullptr);
    // With nothing pressed yet, the detail area already describes the first plant.
    EXPECT_EQ(panel->plantName->text, table->Find(first.name)->chLang);
    Plants({1});
    const DataPlants::Plant& bell = Catalogues::Shared(*engine)->plants.plants[1];
    // Ties index 1 to the key that was given an English value above; if the catalogue changed, the
    // check would no longer test a stale entry.
    ASSERT_EQ(bell.name, "plant.chimebell.name");
    EXPECT_EQ(panel->plantName->text, table->Find(bell.name)->chLang);
    EXPECT_EQ(panel->plantContext->text, table->Find(bell.info)->chLang);
    EXPECT_EQ(panel->plantIcon->sprite, bell.icon);
}

TEST_F(Selection, FivePlantsShowTheStartButtonAndASixthIsRefusedWithTheMessage) {
    Open();
    Plants({4, 0, 7, 2});
    EXPECT_FALSE(StartShown());
    Plants({9});
    EXPECT_TRUE(StartShown());
    Plants({5});
    EXPECT_EQ(Message(), "Select up to 5 types of plants!");
    EXPECT_FALSE(panel->plants[5]->GetComponent<PlantItem>()->Seleted());
    // The refused plant leaves the list untouched, still in the order of pressing and not sorted
    // by id.
    EXPECT_EQ(panel->listSeleted, (std::vector<int>{4, 0, 7, 2, 9}));
    EXPECT_EQ(panel->maxSeleted, 5);
    Plants({0});  // taken back: the start button goes
    EXPECT_FALSE(StartShown());
    // Taking 0 out closes the gap and keeps the others in order, which leaves room for plant 5 as
    // the fifth.
    EXPECT_EQ(panel->listSeleted, (std::vector<int>{4, 7, 2, 9}));
    Plants({5});
    EXPECT_TRUE(StartShown());
    EXPECT_TRUE(panel->plants[5]->GetComponent<PlantItem>()->Seleted());
}

TEST_F(Selection, UpToThreeOwnedSkillsAndAnUnownedOneOpensTheShop) {
    locale.language = engine::Language::Chinese;
    for (int id : {0, 1, 3, 6}) Profile().SetSkillCount(id, 1);
    Open();
    // Skill 2 is the one here with no count, so pressing it leads to the shop and selects nothing.
    Skills({2});
    EXPECT_TRUE(Up<ShopPanel>());
    EXPECT_TRUE(panel->listMagicSelected.empty());
    Skills({6, 0, 3});
    Skills({1});
    EXPECT_EQ(Message(), "最多选择3种技能!");
    EXPECT_EQ(panel->listMagicSelected, (std::vector<int>{6, 0, 3}));
    // The first press takes 0 back, so 6, 0, 3 becomes 6, 3; the second then fits under the limit
    // and goes to the end.
    Skills({0, 1});
    EXPECT_EQ(panel->listMagicSelected, (std::vector<int>{6, 3, 1}));
    EXPECT_EQ(panel->maxMagicSelected, 3);
    EXPECT_FALSE(panel->items[0]->GetComponent<MagicItem>()->Selected());
    EXPECT_TRUE(panel->items[1]->GetComponent<MagicItem>()->Selected());
}

TEST_F(Selection, StartHandsTheListsInTheOrderOfSelectionAndThePanelLeaves) {
    Profile().SetSkillCount(4, 2);
    Profile().SetSkillCount(1, 1);
    Open(2);
    Plants({3, 1, 8, 0, 6});
    Skills({4, 1});
    ASSERT_TRUE(Press(panel->startGameBtn.get()));
    EXPECT_TRUE(scene->Started());
    // The battle gets the order of pressing, so sorting either list on the way would fail here.
    EXPECT_EQ(scene->listPlantSelected, (std::vector<int>{3, 1, 8, 0, 6}));
    EXPECT_EQ(scene->listMagicSeleted, (std::vector<int>{4, 1}));
    EXPECT_FALSE(panel->gameObject().activeSelf());  // off the board at once
    // The object is inactive at once, but the panel stays registered until it has slid out.
    RunFor(0.6);
    EXPECT_FALSE(Up<SelectPanel>());
    EXPECT_TRUE(Logged("删除面板"));
}

TEST_F(Selection, ABattleStartedWithoutThePanelTakesItAway) {
    Open();
    // Goes round the start button: the panel has to notice by itself that the battle has begun.
    scene->StartGame({0, 1, 2, 3, 4}, {});
    Frames();
    EXPECT_FALSE(panel->gameObject().activeSelf());
    RunFor(0.6);
    EXPECT_FALSE(Up<SelectPanel>());
    EXPECT_TRUE(scene->listMagicSeleted.empty());
}

TEST_F(Selection, EntriesShowANewOwnedCountAtOnceWhenAsked) {
    Open();
    Profile().SetSkillCount(5, 4);  // what a purchase in the shop does
    // The entry keeps the count it has read until UpdateUI() is called; changing the profile alone
    // does not refresh it.
    EXPECT_EQ(panel->items[5]->GetComponent<MagicItem>()->Number(), "0");
    panel->UpdateUI();
    EXPECT_EQ(panel->items[5]->GetComponent<MagicItem>()->values->text, "4");
    // The press is accepted now, where a count of 0 would have opened the shop.
    Skills({5});
    EXPECT_EQ(panel->listMagicSelected, (std::vector<int>{5}));
}

TEST_F(Selection, HomeLoadsTheHomeLoadingScene) {
    Open();
    ASSERT_TRUE(Press(panel->homeBtn.get()));
    Frames();
    EXPECT_EQ(scenes.back(), "LoadHomeScene");
}

}  // namespace
