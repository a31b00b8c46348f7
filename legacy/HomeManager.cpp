/*
 * Prepares the older profile and runs the home screen. Awake claims the live slot, fetches the
 * shared catalogues, seeds the prefs, then shows the gold and starts the intro, so the gold is
 * read only after it has been seeded. Buttons are bound last, and only for the live home. The
 * dialogs slide by their animator flags, while gold goes through OlderProfile and is shown again
 * by updateUI.
 */
#include "legacy/HomeManager.h"

#include <string>

#include "data/Catalogues.h"
#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "legacy/DialogFlag.h"
#include "legacy/OlderProfile.h"
#include "legacy/SoundManager.h"
#include "panelkit/MutilLangue.h"
#include "profile/StoredKeys.h"

ENGINE_REGISTER_COMPONENT(HomeManager)

namespace {
struct LiveHome {
    HomeManager* home = nullptr;
};

// A missing key is seeded; one that is there stays as the player left it.
void SeedInt(engine::Prefs& prefs, const StoredKey& key, int value) {
    if (!prefs.HasKey(key.Key())) key.WriteInt(prefs, value);
}

// An unset button is skipped, so a scene may leave any of them out. The press sound comes before
// the operation.
void Bind(engine::CompRef<engine::Button>& button, HomeManager* home, void (HomeManager::*op)()) {
    if (!button) return;
    engine::Engine* e = &home->engine();
    button->onClick.AddListener([home, op, e] {
        SoundManager::Play(*e, SoundManager::kPress);
        (home->*op)();
    });
}
}  // namespace

HomeManager* HomeManager::instance(engine::Engine& engine) { return engine.Context<LiveHome>().home; }

void HomeManager::Fields(engine::FieldVisitor& v) {
    v("Quit", Quit)("Shop", Shop)("Setting", Setting)("Exit", Exit)("GoldBar", GoldBar)("ImageDrop", ImageDrop)(
        "cleanData", cleanData)("testUnlock", testUnlock)("shopBtn", shopBtn)("settingBtn", settingBtn)(
        "exitBtn", exitBtn)("rubyBtn", rubyBtn);
}

void HomeManager::Awake() {
    HomeManager*& live = engine().Context<LiveHome>().home;
    // A second home still runs its start-up on its way out.
    if (live && live != this) engine().Destroy(&gameObject());
    else live = this;
    // Must come before DefaultData and Init, which use both pointers; either may stay null and its
    // part is then left out.
    if (Catalogues* catalogues = Catalogues::Shared(engine())) _shopData = &catalogues->shop;
    _langueData = MutilLangue::Shared(engine());
    DefaultData();
    Init();
    // `live` refers to the slot, so this is true just for a second home, which must not answer the
    // buttons.
    if (live != this) return;
    Bind(shopBtn, this, &HomeManager::ShopClick);
    Bind(settingBtn, this, &HomeManager::SettingClick);
    Bind(exitBtn, this, &HomeManager::ExitClick);
    // Added ahead of the refresh, so that with listeners run in the order they were added the gold
    // is stored before it is read.
    Bind(rubyBtn, this, &HomeManager::IncreateRuby);
    // The refresh is bound to the same button, so that the added gold shows.
    if (rubyBtn) rubyBtn->onClick.AddListener([this] { updateUI(); });
}

void HomeManager::OnDestroy() {
    HomeManager*& live = engine().Context<LiveHome>().home;
    // A second home being destroyed leaves the slot to the live one.
    if (live == this) live = nullptr;
}

void HomeManager::DefaultData() {
    if (_shopData) _shopData->OrderById();
    engine::Prefs* prefs = engine().prefs;
    if (!prefs) return;
    // Wiping comes before seeding, so the same start fills the keys again; while the flag is set,
    // progress is lost at every start of this scene.
    if (cleanData) {
        prefs->DeleteAll();
        prefs->Save();
    }
    // The gold key marks a profile as begun. Only without it are the skill counts set to 0 and the
    // shop stock to 20 for each item, so a returning player's items are not reset.
    if (!prefs->HasKey(StoredKeys::kPlayerGold.Key())) {
        StoredKeys::kPlayerGold.WriteInt(*prefs, kFirstGold);
        if (_shopData) {
            for (const DataShop::ItemShop& item : _shopData->itemsShop)
                StoredKeys::kSkillItem.WriteInt(*prefs, 0, item.id);
            for (const DataShop::ItemShop& item : _shopData->itemsShop)
                StoredKeys::kShopItem.WriteInt(*prefs, kFirstStock, item.id);
        }
    }
    SeedInt(*prefs, StoredKeys::kSelectedLevel, 0);
    // `testUnlock` matters only while the key is missing; an existing profile keeps its own
    // unlocked level.
    SeedInt(*prefs, StoredKeys::kUnlockLevel, testUnlock ? kTestUnlock : 1);
    SeedInt(*prefs, StoredKeys::kOlderSound, 1);
    SeedInt(*prefs, StoredKeys::kOlderMusic, 1);
}

void HomeManager::Init() {
    if (_langueData) _langueData->WriteTo(engine());
    ShowGold(OlderProfile::Gold(engine(), kFirstGold));
    StartRoutine(IntroIE());
}

// The picture goes after 8.1 to 8.7 s in all. It is looked up again after each wait, since it may
// have gone in the meantime.
engine::Routine HomeManager::IntroIE() {
    co_await engine::Wait(engine().random().Range(0.6f, 1.2f));
    if (auto* animator = ImageDrop ? ImageDrop->GetComponent<engine::Animator>() : nullptr) animator->SetTrigger("play");
    co_await engine::Wait(7);
    if (auto* animator = ImageDrop ? ImageDrop->GetComponent<engine::Animator>() : nullptr) animator->SetTrigger("drop");
    co_await engine::Wait(0.5);
    if (ImageDrop) engine().Destroy(ImageDrop.get());
}

// Shows nothing if the bar is unset, has no children or its first child carries no text.
void HomeManager::ShowGold(int gold) {
    if (!GoldBar || GoldBar->transform.children().empty()) return;
    if (auto* text = GoldBar->transform.children()[0]->object().GetComponent<engine::Text>()) text->text = std::to_string(gold);
}

void HomeManager::ShopClick() { DialogFlag::Show(Shop.get(), true); }
void HomeManager::SettingClick() { DialogFlag::Show(Setting.get(), true); }
void HomeManager::ExitClick() { DialogFlag::Show(Quit.get(), true); }
void HomeManager::PlayClick() { engine().LoadScene("Level"); }

// Refreshes the gold as the shop closes, since purchases may have changed it.
void HomeManager::HidenShop() {
    DialogFlag::Show(Shop.get(), false);
    updateUI();
}

void HomeManager::updateUI() { ShowGold(OlderProfile::Gold(engine(), kRefreshGold)); }

// Writes the new sum only; the shown number changes with the next updateUI.
void HomeManager::IncreateRuby() { OlderProfile::SetGold(engine(), OlderProfile::Gold(engine(), kFirstGold) + kRubyStep); }

void HomeManager::OnMessage(std::string_view name, int) {
    if (name == "PlayClick") PlayClick();
}
