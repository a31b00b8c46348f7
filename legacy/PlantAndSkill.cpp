/*
 * Builds the plant and skill entries from the catalogues when first enabled, then tracks the
 * player's picks and passes them to the battle. A press on an entry toggles its mark, the running
 * count and its place in the pick list, and the reload methods redraw the slots from that list.
 * Either PlayClick or a battle that has already started closes the dialog, and handedOver_ lets
 * just one of them do it.
 */
#include "legacy/PlantAndSkill.h"

#include <algorithm>
#include <string>

#include "battle/GameScene.h"
#include "data/Catalogues.h"
#include "engine/Animator.h"
#include "engine/ComponentNeeds.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "legacy/GameManager.h"
#include "legacy/ItemPlantSeleted.h"
#include "legacy/MagicItemSelected.h"
#include "panelkit/EntryGrid.h"
#include "panelkit/LanguageState.h"
#include "panelkit/MagicItem.h"
#include "panelkit/PlantItem.h"
#include "profile/BrawnManager.h"

ENGINE_REGISTER_COMPONENT(PlantAndSkill)

namespace {

// An empty reference or an object without an animator is passed over.
void Flag(const engine::ObjRef& o, bool value) {
    if (auto* animator = o ? o->GetComponent<engine::Animator>() : nullptr) animator->SetBool("show", value);
}

// The id doubles as the position, so id 7 finds the eighth object. An id out of range, an empty
// reference or an object without a T gives null.
template <class T>
T* Entry(const std::vector<engine::ObjRef>& list, int id) {
    if (id < 0 || id >= static_cast<int>(list.size()) || !list[static_cast<size_t>(id)]) return nullptr;
    return list[static_cast<size_t>(id)]->GetComponent<T>();
}

}  // namespace

void PlantAndSkill::Fields(engine::FieldVisitor& v) {
    v("shops", shops)("ScareCrow", ScareCrow)("infoPlant", infoPlant)("plantsTable", plantsTable)(
        "PlantItemPreb", PlantItemPreb)("ItemBar", ItemBar)("ItemBarPref", ItemBarPref)("PlayButton", PlayButton)(
        "plants", plants)("items", items)("plantsSeletedBar", plantsSeletedBar)(
        "magicSelectedGroup", magicSelectedGroup)("listSeleted", listSeleted)("listMagicSelected",
                                                                             listMagicSelected)(
        "maxSeleted", maxSeleted)("maxMagicSelected", maxMagicSelected);
}

// These are the components the build methods look for on each new object; when one is missing they
// warn and stop building.
void PlantAndSkill::StateNeeds(engine::ComponentNeeds& needs) const {
    needs.Needs("PlantItemPreb", PlantItemPreb, {"PlantItem"}, "one plant entry");
    needs.Needs("ItemBarPref", ItemBarPref, {"MagicItem"}, "one skill entry");
}

void PlantAndSkill::Update() {
    if (handedOver_) return;
    GameScene* core = GameScene::Instance(engine());
    if (!core || !core->Started()) return;
    // Closes the dialog as PlayClick does but starts nothing, since the battle is already running.
    handedOver_ = true;
    if (PlayButton) PlayButton->SetActive(false);
    Flag(engine::ObjRef(&gameObject()), true);
    Flag(ScareCrow, false);
}

void PlantAndSkill::OnEnable() {
    // Enabling the dialog again keeps its entries and picks rather than building a second set.
    if (!built_) initUI();
}

void PlantAndSkill::initUI() {
    built_ = true;
    // The catalogue pointers must be set before the builds and reloads, which do nothing or show
    // empty slots without them.
    if (Catalogues* catalogues = Catalogues::Shared(engine())) {
        _dataPlants = &catalogues->plants;
        _itemsData = &catalogues->shop;
    }
    GameManager* manager = GameManager::instance(engine());
    // With no older battle the level counts as 0, so only plants whose levelUnlock is 0 or less
    // are open.
    BuildPlants(manager ? manager->Level() : 0);
    SetInfoPlant(0);
    BuildItems();
    if (PlayButton) PlayButton->SetActive(false);
    ReloadSelected();
    ReloadMagicSelected();
    Flag(ScareCrow, true);
}

void PlantAndSkill::BuildPlants(int level) {
    if (!_dataPlants) return;
    // Entries are made in id order because a plant's id is later used as an index into both this
    // catalogue list and the entry list. That holds only while ids run 0, 1, 2 and so on without
    // gaps.
    _dataPlants->OrderById();
    for (const DataPlants::Plant& p : _dataPlants->plants) {
        engine::Object* o = engine().Instantiate(PlantItemPreb, {}, 0, plantsTable.get());
        auto* item = o ? o->GetComponent<PlantItem>() : nullptr;
        // The same template serves each row, so one failure ends the build after a single warning,
        // and the unusable object is destroyed.
        if (!item) {
            engine::LogWarning("PlantAndSkill: \"" + PlantItemPreb.path() + "\" makes no PlantItem");
            if (o) engine().Destroy(o);
            return;
        }
        // Placed before it joins the list, so size() is the new entry's own position: 0 for the
        // first.
        EntryGrid::Place(*o, plantsTable.get(), plants.size());
        plants.emplace_back(o);
        // A locked plant still takes its place in the list, which keeps positions equal to ids,
        // but it gets no press handler and cannot be picked. At level 3, a levelUnlock of 3 is
        // open and 4 is locked.
        if (level < p.levelUnlock) {
            item->Init(p.id, p.iconLock, PickText(engine(), "禁用", "Lock"));
            continue;
        }
        item->Init(p.id, p.icon, p.price);
        item->Unlock(true);
        // The handler keeps a copy of the id, as it runs long after the loop's reference to the
        // row is gone.
        int id = p.id;
        EntryGrid::OnPress(*o, [this, id] { ItemTableClick(id); });
    }
}

// Follows BuildPlants but locks nothing: each skill gets a handler, and ItemBarClick checks
// ownership at the press, when the count is current.
void PlantAndSkill::BuildItems() {
    if (!_itemsData) return;
    _itemsData->OrderById();
    for (const DataShop::ItemShop& r : _itemsData->itemsShop) {
        engine::Object* o = engine().Instantiate(ItemBarPref, {}, 0, ItemBar.get());
        auto* item = o ? o->GetComponent<MagicItem>() : nullptr;
        if (!item) {
            engine::LogWarning("PlantAndSkill: \"" + ItemBarPref.path() + "\" makes no MagicItem");
            if (o) engine().Destroy(o);
            return;
        }
        item->Id(r.id);
        item->Sprite(r.icon);
        item->Number(std::to_string(Owned(r.id)));
        item->Unlock(true);
        EntryGrid::Place(*o, ItemBar.get(), items.size());
        items.emplace_back(o);
        int id = r.id;
        EntryGrid::OnPress(*o, [this, id] { ItemBarClick(id); });
    }
}

// The count comes from BrawnManager, not from OlderProfile::Owned.
int PlantAndSkill::Owned(int id) { return BrawnManager::Instance(engine()).SkillCount(id); }

void PlantAndSkill::SetInfoPlant(int id) {
    if (!_dataPlants || id < 0 || id >= static_cast<int>(_dataPlants->plants.size())) return;
    if (auto* image = infoPlant ? infoPlant->GetComponent<engine::Image>() : nullptr)
        image->sprite = _dataPlants->plants[static_cast<size_t>(id)].imageInfo;
}

void PlantAndSkill::ItemTableClick(int id) {
    // Runs before the limit is checked, so even a refused sixth plant shows its picture.
    SetInfoPlant(id);
    auto* item = Entry<PlantItem>(plants, id);
    if (!item) return;
    if (item->Seleted()) {
        item->Seleted(false);
        maxSeleted -= 1;
        RemoveSelectedItem(id);
    } else if (maxSeleted <= kPlants - 1) {
        item->Seleted(true);
        maxSeleted += 1;
        AddSelectedItem(id);
    }
    // Exactly a full set shows the button, and taking one plant back hides it again.
    if (PlayButton) PlayButton->SetActive(maxSeleted >= kPlants);
}

void PlantAndSkill::ItemBarClick(int id) {
    if (Owned(id) < 1) return;
    auto* item = Entry<MagicItem>(items, id);
    if (!item) return;
    if (item->Selected()) {
        item->Selected(false);
        maxMagicSelected -= 1;
        RemoveMagicItem(id);
    } else if (maxMagicSelected <= kMagics - 1) {
        item->Selected(true);
        maxMagicSelected += 1;
        AddMagicItem(id);
    }
}

void PlantAndSkill::AddSelectedItem(int id) {
    listSeleted.push_back(id);
    ReloadSelected();
}

// Erasing closes the gap and later picks move one slot left: 4, 0, 2 without 0 becomes 4, 2.
void PlantAndSkill::RemoveSelectedItem(int id) {
    if (auto it = std::find(listSeleted.begin(), listSeleted.end(), id); it != listSeleted.end())
        listSeleted.erase(it);
    ReloadSelected();
}

void PlantAndSkill::AddMagicItem(int id) {
    listMagicSelected.push_back(id);
    ReloadMagicSelected();
}

void PlantAndSkill::RemoveMagicItem(int id) {
    if (auto it = std::find(listMagicSelected.begin(), listMagicSelected.end(), id); it != listMagicSelected.end())
        listMagicSelected.erase(it);
    ReloadMagicSelected();
}

// Slot i shows the i-th pick in the order of pressing. Slots past the end of the list are hidden,
// and one with a pick is filled anew each time, so calling this repeatedly does no harm.
void PlantAndSkill::ReloadSelected() {
    for (size_t i = 0; i < plantsSeletedBar.size(); ++i) {
        engine::Object* slot = plantsSeletedBar[i].get();
        if (!slot) continue;
        bool shown = i < listSeleted.size() && _dataPlants &&
                     listSeleted[i] < static_cast<int>(_dataPlants->plants.size());
        slot->SetActive(shown);
        if (!shown) continue;
        const DataPlants::Plant& p = _dataPlants->plants[static_cast<size_t>(listSeleted[i])];
        if (auto* s = slot->GetComponent<ItemPlantSeleted>()) {
            s->Id(p.id);
            s->Sprite(p.icon);
            s->Txtprice(std::to_string(p.price));
        }
    }
}

void PlantAndSkill::ReloadMagicSelected() {
    for (size_t i = 0; i < magicSelectedGroup.size(); ++i) {
        engine::Object* slot = magicSelectedGroup[i].get();
        if (!slot) continue;
        bool shown = i < listMagicSelected.size() && _itemsData &&
                     listMagicSelected[i] < static_cast<int>(_itemsData->itemsShop.size());
        slot->SetActive(shown);
        // The animator is switched along with the slot, so it is enabled only while the slot holds
        // a skill.
        if (auto* animator = slot->GetComponent<engine::Animator>()) animator->SetEnabled(shown);
        if (!shown) continue;
        const DataShop::ItemShop& r = _itemsData->itemsShop[static_cast<size_t>(listMagicSelected[i])];
        if (auto* s = slot->GetComponent<MagicItemSelected>()) {
            s->Id(r.id);
            s->Sprite(r.icon);
            // The figure here is the owned count, where a plant slot shows its price.
            s->Txtprice(std::to_string(Owned(r.id)));
        }
    }
}

// The play button is hidden while the shop is open; HidenShop brings it back only if the five
// plants are still picked.
void PlantAndSkill::ShowShop() {
    Flag(shops, true);
    Flag(ScareCrow, false);
    if (PlayButton) PlayButton->SetActive(false);
}

void PlantAndSkill::HidenShop() {
    Flag(shops, false);
    Flag(ScareCrow, true);
    if (PlayButton && maxSeleted >= kPlants) PlayButton->SetActive(true);
    // The shop may have changed what the player owns, so the entries' counts are read again.
    updateUI();
}

void PlantAndSkill::updateUI() {
    for (auto& ref : items)
        if (auto* item = ref ? ref->GetComponent<MagicItem>() : nullptr) item->Number(std::to_string(Owned(item->Id())));
}

void PlantAndSkill::PlayClick() {
    if (handedOver_) return;
    // Set before anything else, so a second press or the next Update finds the dialog already
    // handed over.
    handedOver_ = true;
    if (PlayButton) PlayButton->SetActive(false);
    Flag(engine::ObjRef(&gameObject()), true);
    Flag(ScareCrow, false);
    // Both lists go over in the order of pressing, as ids.
    if (GameManager* manager = GameManager::instance(engine()))
        manager->StartGame(listSeleted, listMagicSelected);
    else
        engine::LogWarning("PlantAndSkill: there is no older battle to start");
}

// PlayButton sends "PlayClick" here by name; names not listed are ignored.
void PlantAndSkill::OnMessage(std::string_view name, int) {
    if (name == "PlayClick") PlayClick();
    else if (name == "ShowShop") ShowShop();
    else if (name == "HidenShop") HidenShop();
}
