/*
 * Tests the item, skin, free-coin and starter-pack panels by pressing their buttons, then
 * comparing the stored preferences with what the panels show. The tests set up coins, energy or
 * owned items first and show panels over the empty scene from SetUp; one starts a battle instead
 * to reach the selection. Frames and RunFor move time on where a video's outcome or a closing
 * panel needs it.
 */
#include <gtest/gtest.h>

#include "MenuWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/shop/GetCoinsPanel.h"
#include "panelkit/MagicItem.h"
#include "ui/home/MainPanel.h"
#include "ui/shop/PackPanel.h"
#include "ui/SelectPanel.h"
#include "ui/shop/ShopPanel.h"
#include "ui/shop/SkillItemInfo.h"
#include "ui/shop/SkinItem.h"
#include "ui/shop/SkinShopPanel.h"
#include "panelkit/TipsPanel.h"

namespace {

struct Shops : MenuWorld {
    void SetUp() override {
        prefs.SetInt("FirstTestValue", 1);
        engine->LoadSceneNow("Empty");
    }
    using MenuWorld::Press;
    // Unwraps a button reference for the base version. The using line above is needed because this
    // declaration would otherwise hide every Press inherited from MenuWorld.
    static bool Press(const engine::CompRef<engine::Button>& b) { return MenuWorld::Press(b.get()); }
    // An empty reference counts as not shown, so a negative check also passes when the object is
    // missing. An active object under an inactive parent is not shown either.
    static bool Shown(const engine::ObjRef& o) { return o && o->activeInHierarchy(); }
    template <class B>
    static bool Shown(const engine::CompRef<B>& b) {
        return b && b->gameObject().activeInHierarchy();
    }
    SkinItem& Skin(SkinShopPanel& shop, int id) { return *shop.skinItems.at(id)->GetComponent<SkinItem>(); }
    // The states of skins 0..3 as stored.
    std::vector<int> SkinStates() {
        std::vector<int> s;
        // 0 is not bought, 1 is bought but not in use, 2 is in use.
        for (int id = 0; id < 4; ++id) s.push_back(prefs.GetInt("ZodAvItemSkin" + std::to_string(id)));
        return s;
    }
};

TEST_F(Shops, TheItemShopHasATabPerCatalogueItemNamedInTheInterfaceLanguage) {
    // Language and owned count are set before the panel is shown; the Chinese texts and the 2 in
    // the quantity label below depend on them.
    locale.language = engine::Language::Chinese;
    prefs.SetInt("RunItemSkill3", 2);
    ShopPanel& shop = Show<ShopPanel>();
    ASSERT_EQ(shop.skillItems.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        auto* tab = shop.skillItems[i]->GetComponent<SkillItemInfo>();
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->id, i);
        EXPECT_EQ(tab->price, 100);
        EXPECT_FALSE(tab->SkillName.empty() || tab->SkillNameCh.empty() || tab->SkillContext.empty() ||
                     tab->SkillContextCh.empty())
            << "item " << i;
    }
    ASSERT_TRUE(Press(shop.skillItems[3]));
    auto* item3 = shop.skillItems[3]->GetComponent<SkillItemInfo>();
    EXPECT_EQ(shop.selectIndex, 3);
    EXPECT_EQ(shop.nameText->text, item3->SkillNameCh);
    EXPECT_EQ(shop.contextText->text, item3->SkillContextCh);
    EXPECT_EQ(shop.numText->text, "数量:2");
    EXPECT_EQ(shop.priceText->text, "X100");
    EXPECT_EQ(shop.icon->sprite.path, item3->Icon.path);
    EXPECT_TRUE(Shown(item3->chosen));
    EXPECT_FALSE(Shown(shop.skillItems[0]->GetComponent<SkillItemInfo>()->chosen));
}

TEST_F(Shops, BuyingTakesExactlyThePriceAndOneCoinShortOpensFreeCoinsChangingNothing) {
    struct Case {
        int coins;
        bool bought;
    } cases[] = {{100, true}, {99, false}};
    for (const Case& c : cases) {
        // Both cases run in one world, so coins and the owned count are set afresh each time: the
        // first pass leaves 0 coins and 5 items behind.
        Profile().Coins(c.coins);
        prefs.SetInt("RunItemSkill0", 4);
        MainPanel& home = Show<MainPanel>();
        ShopPanel& shop = Show<ShopPanel>();
        ASSERT_TRUE(Press(shop.buyBtn)) << c.coins;
        EXPECT_EQ(prefs.GetInt("TestCoins"), c.bought ? 0 : c.coins) << c.coins;
        EXPECT_EQ(prefs.GetInt("RunItemSkill0"), c.bought ? 5 : 4) << c.coins;
        EXPECT_EQ(shop.coins->text, std::to_string(c.bought ? 0 : c.coins));
        EXPECT_EQ(home.coins->text, shop.coins->text);
        EXPECT_EQ(shop.numText->text, c.bought ? "Num:5" : "Num:4");
        EXPECT_EQ(Up<GetCoinsPanel>(), !c.bought) << c.coins;
        for (const char* p : {"GetCoinsPanel", "ShopPanel", "MainPanel"}) UIManager::HidePanel(*engine, p);
        // Lets the hidden panels finish closing before the next case shows them again.
        RunFor(0.6);
    }
}

TEST_F(Shops, APurchaseFromTheSelectionShowsThereAtOnce) {
    Profile().Coins(250);
    Battle(1);
    Frames();
    auto* select = UIManager::Find<SelectPanel>(*engine);
    ASSERT_NE(select, nullptr);
    MagicItem* bomb = select->items.at(5)->GetComponent<MagicItem>();
    EXPECT_EQ(bomb->Number(), "0");
    ASSERT_TRUE(Press(select->items.at(5)));  // owned none: the shop opens
    Frames();
    auto* shop = UIManager::Find<ShopPanel>(*engine);
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(Press(shop->skillItems.at(5)));
    ASSERT_TRUE(Press(shop->buyBtn));
    ASSERT_TRUE(Press(shop->buyBtn));
    // The label is read straight after the presses, with no frame run in between, so the purchase
    // itself must refresh the selection. Two items at 100 leave 250 - 200 = 50 coins.
    EXPECT_EQ(bomb->Number(), "2");
    EXPECT_EQ(prefs.GetInt("TestCoins"), 50);
}

TEST_F(Shops, FreeCoinsPayTwoThousandForAWatchedVideoAndNothingForAFailedOne) {
    Profile().Coins(30);
    ShopPanel& shop = Show<ShopPanel>();
    ASSERT_TRUE(Press(shop.getCoinsBtn));
    Frames();
    auto* free = UIManager::Find<GetCoinsPanel>(*engine);
    ASSERT_NE(free, nullptr);
    // Makes the video fail, so 30 coins must stay 30; the later success gives 30 + 2000 = 2030.
    ChannelService::Of(*engine).config.rewarded = false;
    ASSERT_TRUE(Press(free->freeBtn));
    Frames(3);
    EXPECT_EQ(prefs.GetInt("TestCoins"), 30);
    EXPECT_TRUE(Said("alert Failed to collect coins!"));
    ChannelService::Of(*engine).config.rewarded = true;
    ASSERT_TRUE(Press(free->freeBtn));
    Frames(3);
    EXPECT_EQ(prefs.GetInt("TestCoins"), 2030);
    EXPECT_EQ(shop.coins->text, "2030");
    EXPECT_TRUE(Said("alert Congratulations on successfully get 2000 coins!"));
    // Nothing here hides the panel: after a paid video it has to close by itself.
    RunFor(0.6);
    EXPECT_FALSE(Up<GetCoinsPanel>());
}

TEST_F(Shops, ThePackIsTakenOnceAndAtFullEnergyMakesThirty) {
    // Starts at the maximum of 10, so the pack's 20 lands wholly on top: 30 stored, shown as 10/10
    // +20.
    Profile().Brawns(10);
    MainPanel& home = Show<MainPanel>();
    PackPanel& pack = Show<PackPanel>();
    ASSERT_TRUE(Shown(pack.getPackBtn));
    ChannelService::Of(*engine).config.rewarded = false;
    ASSERT_TRUE(Press(pack.getPackBtn));
    Frames(3);
    EXPECT_TRUE(Said("alert Failed to obtain Package!"));
    // State 0 means the failed video did not use up the pack, so the second press can still take
    // it.
    EXPECT_EQ(prefs.GetInt("TestPackGetState"), 0);
    ChannelService::Of(*engine).config.rewarded = true;
    ASSERT_TRUE(Press(pack.getPackBtn));
    Frames(3);
    EXPECT_EQ(prefs.GetInt("TestCoins"), 2000);
    EXPECT_EQ(prefs.GetInt("TestBrawns"), 30);
    EXPECT_EQ(prefs.GetInt("TestPackGetState"), 1);
    EXPECT_FALSE(Shown(pack.getPackBtn));
    auto* tip = UIManager::Find<TipsPanel>(*engine);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->countText->text, "Starter pack");
    ASSERT_TRUE(Press(tip->getBtn));
    EXPECT_EQ(home.brawns->text, "10/10 +20");  // energy beyond the maximum is kept and shown as extra
    EXPECT_EQ(home.coins->text, "2000");

    UIManager::HidePanel<PackPanel>(*engine);
    RunFor(0.6);
    PackPanel& again = Show<PackPanel>();
    EXPECT_FALSE(Shown(again.getPackBtn));  // a later visit: no second pack
}

TEST_F(Shops, SkinZeroIsInUseFromTheFirstVisitAndTheUseMovesToABoughtSkin) {
    // 600 is exactly the price of skin 1 and too little for skin 2, so one amount covers both
    // outcomes.
    Profile().Coins(600);
    SkinShopPanel& shop = Show<SkinShopPanel>();
    ASSERT_EQ(shop.skinItems.size(), 4u);
    EXPECT_EQ(SkinStates(), (std::vector<int>{2, 0, 0, 0}));
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(prefs.GetInt("CurrentZodAvSkinNum", -1), 0);
    EXPECT_TRUE(Shown(Skin(shop, 0).UsedBtn));
    EXPECT_FALSE(Shown(Skin(shop, 0).buyBtn));
    EXPECT_TRUE(Shown(Skin(shop, 1).buyBtn) && Shown(Skin(shop, 1).priceObj));
    EXPECT_EQ(Skin(shop, 1).priceText->text, "X600");

    ASSERT_TRUE(Press(Skin(shop, 2).buyBtn));  // 900: one short of many
    EXPECT_TRUE(Up<GetCoinsPanel>());
    EXPECT_EQ(SkinStates(), (std::vector<int>{2, 0, 0, 0}));
    UIManager::HidePanel<GetCoinsPanel>(*engine);
    RunFor(0.6);

    ASSERT_TRUE(Press(Skin(shop, 1).buyBtn));  // exactly the price
    EXPECT_EQ(prefs.GetInt("TestCoins"), 0);
    EXPECT_EQ(shop.coins->text, "0");
    // Buying does not switch skins: skin 1 becomes 1 while skin 0 keeps the 2.
    EXPECT_EQ(SkinStates(), (std::vector<int>{2, 1, 0, 0}));
    EXPECT_TRUE(Shown(Skin(shop, 1).UseBtn));
    EXPECT_FALSE(Shown(Skin(shop, 1).buyBtn) || Shown(Skin(shop, 1).priceObj));

    ASSERT_TRUE(Press(Skin(shop, 1).UseBtn));
    // The 2 moves and the former skin drops to 1, so just one skin is in use.
    EXPECT_EQ(SkinStates(), (std::vector<int>{1, 2, 0, 0}));
    EXPECT_EQ(prefs.GetInt("CurrentZodAvSkinNum"), 1);
    EXPECT_TRUE(Shown(Skin(shop, 0).UseBtn));
    EXPECT_TRUE(Shown(Skin(shop, 1).UsedBtn));

    UIManager::HidePanel<SkinShopPanel>(*engine);
    RunFor(0.6);
    Show<SkinShopPanel>();  // a later visit keeps the chosen skin
    EXPECT_EQ(SkinStates(), (std::vector<int>{1, 2, 0, 0}));
}

}  // namespace
