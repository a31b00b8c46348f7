/*
 * Lets the player pick plants and skill items for a battle and hands both lists to GameScene. Init
 * builds one entry per catalogue record, and each entry's press goes to ItemContextClick or
 * ItemBarClick with the record's id. Those methods toggle the entry, adjust a counter and keep an
 * ordered id list in step with it. The start button appears at five plants, and PlayClick then
 * passes on the lists. Ids double as positions in the sorted catalogues and in the entry vectors,
 * so they must run from 0 without gaps.
 */
#include "ui/SelectPanel.h"

#include <algorithm>
#include <string>

#include "battle/GameScene.h"
#include "data/Catalogues.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "profile/BrawnManager.h"
#include "services/BKMusic.h"
#include "panelkit/MagicItem.h"
#include "panelkit/PlantItem.h"
#include "ui/shop/ShopPanel.h"
#include "panelkit/EntryGrid.h"
#include "panelkit/LanguageState.h"
#include "panelkit/MsgPanel.h"
#include "panelkit/MutilLangue.h"
#include "panelkit/UIManager.h"

ENGINE_REGISTER_COMPONENT(SelectPanel)

void SelectPanel::Fields(engine::FieldVisitor& v) {
    BasePanel::Fields(v);
    v("startGameBtn", startGameBtn)("homeBtn", homeBtn)("plantIcon", plantIcon)("plantName", plantName)(
        "plantContext", plantContext)("plantContextTrans", plantContextTrans)("PlantItemPreb", PlantItemPreb)(
        "skillContextTrans", skillContextTrans)("ItemBarPref", ItemBarPref)("plants", plants)("items", items)(
        "listSeleted", listSeleted)("listMagicSelected", listMagicSelected)("maxSeleted", maxSeleted)(
        "maxMagicSelected", maxMagicSelected);
}

// Without catalogues both data pointers stay null, and the build methods return at once, leaving a
// panel without entries. The plants are built before SetInfoPlant(0) because building sorts the
// catalogue, so index 0 then means the lowest id.
void SelectPanel::Init() {
    if (Catalogues* catalogues = Catalogues::Shared(engine())) {
        plantsData = &catalogues->plants;
        itemsData = &catalogues->shop;
    }
    BuildPlants();
    SetInfoPlant(0);
    BuildItems();
    if (startGameBtn) {
        startGameBtn->gameObject().SetActive(false);
        startGameBtn->onClick.AddListener([this] {
            BKMusic::Play(engine(), "Sounds/Button");
            PlayClick();
        });
    }
    if (homeBtn)
        homeBtn->onClick.AddListener([this] {
            BKMusic::Play(engine(), "Sounds/Button");
            engine().LoadScene("LoadHomeScene");
        });
}

void SelectPanel::BuildPlants() {
    if (!plantsData) return;
    // Sorting comes first because the entries are appended in this order and later looked up by
    // id: with ids 0, 1, 2 the entry for id 2 lands at plants[2].
    plantsData->OrderById();
    for (const DataPlants::Plant& p : plantsData->plants) {
        engine::Object* o = engine().Instantiate(PlantItemPreb, {}, 0, plantContextTrans.get());
        auto* item = o ? o->GetComponent<PlantItem>() : nullptr;
        if (!item) {
            // One template serves every plant, so a failure ends the whole build instead of
            // repeating the warning for each record. An object that came without the component is
            // destroyed, not left in the list.
            engine::LogWarning("SelectPanel: \"" + PlantItemPreb.path() + "\" makes no PlantItem");
            if (o) engine().Destroy(o);
            return;
        }
        item->Init(p.id, p.icon, p.price);
        item->Unlock(true);
        // The size is read before the entry is appended, so it is this entry's own slot: 0 for the
        // first, 1 for the second.
        EntryGrid::Place(*o, plantContextTrans.get(), plants.size());
        plants.emplace_back(o);
        // The press handler runs long after this loop, so it captures a copy of the id and not the
        // loop's reference.
        int id = p.id;
        EntryGrid::OnPress(*o, [this, id] { ItemContextClick(id); });
    }
}

// Works like BuildPlants, with the owned count from the profile added to each entry. Skills the
// player has none of are listed too, since pressing one leads to the shop.
void SelectPanel::BuildItems() {
    if (!itemsData) return;
    itemsData->OrderById();
    BrawnManager& profile = BrawnManager::Instance(engine());
    for (const DataShop::ItemShop& r : itemsData->itemsShop) {
        engine::Object* o = engine().Instantiate(ItemBarPref, {}, 0, skillContextTrans.get());
        auto* item = o ? o->GetComponent<MagicItem>() : nullptr;
        if (!item) {
            engine::LogWarning("SelectPanel: \"" + ItemBarPref.path() + "\" makes no MagicItem");
            if (o) engine().Destroy(o);
            return;
        }
        item->Id(r.id);
        item->Sprite(r.icon);
        item->Number(std::to_string(profile.SkillCount(r.id)));
        item->Unlock(true);
        EntryGrid::Place(*o, skillContextTrans.get(), items.size());
        items.emplace_back(o);
        int id = r.id;
        EntryGrid::OnPress(*o, [this, id] { ItemBarClick(id); });
    }
}

// Treats the id as an index into the sorted plants; one out of range leaves the previous plant on
// show. The record's name and info are keys for the stored texts, not the texts themselves, and
// the fixed words stand in when there are no prefs.
void SelectPanel::SetInfoPlant(int id) {
    if (!plantsData || id < 0 || id >= static_cast<int>(plantsData->plants.size())) return;
    const DataPlants::Plant& p = plantsData->plants[static_cast<size_t>(id)];
    if (plantIcon) plantIcon->sprite = p.icon;
    MutilLangue::WriteOnce(engine());
    engine::Prefs* prefs = engine().prefs;
    if (plantName) plantName->text = prefs ? prefs->GetString(p.name, "名字") : "名字";
    if (plantContext) plantContext->text = prefs ? prefs->GetString(p.info, "简介") : "简介";
}

void SelectPanel::ItemContextClick(int id) {
    BKMusic::Play(engine(), "Sounds/Button");
    // The details change before the limit is checked, so a sixth plant can be read about even
    // though it is refused.
    SetInfoPlant(id);
    if (id < 0 || id >= static_cast<int>(plants.size()) || !plants[static_cast<size_t>(id)]) return;
    // BuildPlants appends only objects that carry a PlantItem, so the result is used without a
    // null check.
    auto* item = plants[static_cast<size_t>(id)]->GetComponent<PlantItem>();
    if (item->Seleted()) {
        item->Seleted(false);
        maxSeleted -= 1;
        RemoveSelectedItem(id);
    } else if (maxSeleted >= kPlants) {
        if (auto* msg = UIManager::ShowPanel<MsgPanel>(engine()))
            msg->SetMessage(PickText(engine(), "最多选择5种植物!", "Select up to 5 types of plants!"));
    } else {
        item->Seleted(true);
        maxSeleted += 1;
        AddSelectedItem(id);
    }
    // Runs after all three outcomes. Picking the fifth plant shows the button, a refused sixth
    // leaves it shown, and dropping one makes the count 4 and hides it.
    if (startGameBtn) startGameBtn->gameObject().SetActive(maxSeleted >= kPlants);
}

void SelectPanel::ItemBarClick(int id) {
    BKMusic::Play(engine(), "Sounds/Button");
    // Ownership is tested before the selection, so a skill with a count of zero opens the shop and
    // never reaches the toggle below. Unlike the plants, skills have no minimum and do not affect
    // the start button.
    if (BrawnManager::Instance(engine()).SkillCount(id) <= 0) {
        UIManager::ShowPanel<ShopPanel>(engine());
        return;
    }
    if (id < 0 || id >= static_cast<int>(items.size()) || !items[static_cast<size_t>(id)]) return;
    auto* item = items[static_cast<size_t>(id)]->GetComponent<MagicItem>();
    if (item->Selected()) {
        item->Selected(false);
        maxMagicSelected -= 1;
        RemoveMagicItem(id);
    } else if (maxMagicSelected >= kMagics) {
        if (auto* msg = UIManager::ShowPanel<MsgPanel>(engine()))
            msg->SetMessage(PickText(engine(), "最多选择3种技能!", "Choose up to 3 skills!"));
    } else {
        item->Selected(true);
        maxMagicSelected += 1;
        AddMagicItem(id);
    }
}

void SelectPanel::AddSelectedItem(int id) {
    listSeleted.push_back(id);
}

// Erasing closes the gap and keeps the order of the rest: 4, 1, 7 without 1 becomes 4, 7, and
// picking 1 again puts it last. An id that is not listed changes nothing.
void SelectPanel::RemoveSelectedItem(int id) {
    if (auto it = std::find(listSeleted.begin(), listSeleted.end(), id); it != listSeleted.end())
        listSeleted.erase(it);
}

void SelectPanel::AddMagicItem(int id) {
    listMagicSelected.push_back(id);
}

void SelectPanel::RemoveMagicItem(int id) {
    if (auto it = std::find(listMagicSelected.begin(), listMagicSelected.end(), id);
        it != listMagicSelected.end())
        listMagicSelected.erase(it);
}

// Reads the id back from each entry, so it depends on BuildItems having set it. Entries whose
// object is gone are skipped.
void SelectPanel::UpdateUI() {
    BrawnManager& profile = BrawnManager::Instance(engine());
    for (auto& ref : items)
        if (auto* item = ref ? ref->GetComponent<MagicItem>() : nullptr)
            item->Number(std::to_string(profile.SkillCount(item->Id())));
}

void SelectPanel::PlayClick() {
    // Leave sets this flag, so a second press, or one after a battle that began without the
    // button, starts nothing.
    if (handedOver_) return;
    BKMusic::Play(engine(), "Sounds/Button");
    if (startGameBtn) startGameBtn->gameObject().SetActive(false);
    Leave();
    if (GameScene* scene = GameScene::Instance(engine()))
        scene->StartGame(listSeleted, listMagicSelected);
    else
        engine::LogWarning("SelectPanel: there is no battle to start");
}

void SelectPanel::Update() {
    // A battle started without the play button (the simulator, the demo) needs the board free.
    if (handedOver_) return;
    if (GameScene* scene = GameScene::Instance(engine()); scene && scene->Started()) Leave();
}

// The flag is set before hiding so that Update, which runs each frame and sees the started battle,
// does not ask for the panel to be hidden again.
void SelectPanel::Leave() {
    handedOver_ = true;
    UIManager::HidePanel<SelectPanel>(engine());
}

void SelectPanel::ShowPanel() {
    gameObject().SetActive(true);
    engine::Log("SelectPanel shown");
}

void SelectPanel::HidePanel(std::function<void()> cellBack) {
    gameObject().SetActive(false);
    BasePanel::HidePanel(std::move(cellBack));
    UpdateUI();
}
