/*
 * Runs a skill card from drag to reload. Beginning a drag reads the owned count and makes a
 * SkillItemDrag figure, which follows the pointer and picks a target; the release hands that
 * target to Apply, whose result is the number of CastItem calls. CastItem stores the reduced
 * count, refreshes the HUD and starts the countdown that holds lockClick. While lockClick is set,
 * or with no items left, no figure is made.
 */
#include "battle/SkillItem.h"

#include "battle/CrowSkill.h"
#include "battle/GamePanel.h"
#include "battle/SkillItemDrag.h"
#include "lane/BaseOder.h"
#include "lane/BattleEvents.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "monsters/MonterBase.h"
#include "plants/BasePlant.h"
#include "plants/CannonSoul.h"
#include "plants/HealPlants.h"
#include "profile/BrawnManager.h"
#include "panelkit/UIManager.h"

ENGINE_REGISTER_COMPONENT(SkillItem)

void SkillItem::Sprite(const engine::SpriteRef& value) {
    sprite = value;
    if (engine::Image* image = icon.get()) image->sprite = value;
}

void SkillItem::Txtprice(const std::string& value) {
    txtprice = value;
    if (engine::Text* text = price.get()) text->text = value;
}

void SkillItem::SetSkill(const DataShop::ItemShop& record, const std::string& owned) {
    id = record.id;
    Sprite(record.icon);
    // `owned` is only the text shown; the count that permits a drag is read from BrawnManager in
    // OnBeginDrag.
    Txtprice(owned);
    itemDragPrefab = record.iconDrag;
    timeReload = kReload;
}

engine::ComponentNeeds SkillItem::RecordNeeds(const DataShop::ItemShop& record) {
    engine::ComponentNeeds needs;
    needs.Needs("iconDrag", record.iconDrag, {"SkillItemDrag"}, "a skill's drag figure")
        .AndHolds("a trigger collider on its root", [](const engine::Object& root) {
            // SkillItemDrag picks its target in trigger callbacks, so the figure's own collider is
            // required to be a trigger.
            auto* collider = root.GetComponent<engine::Collider2D>();
            return collider && collider->isTrigger;
        });
    return needs;
}

void SkillItem::StateNeeds(engine::ComponentNeeds& needs) const {
    if (itemDragPrefab.empty()) return;
    // A temporary record with only iconDrag filled is enough, since RecordNeeds reads no other
    // field.
    DataShop::ItemShop shown;
    shown.iconDrag = itemDragPrefab;
    needs = RecordNeeds(shown);
}

void SkillItem::OnPointerDown(engine::PointerEventData&) {}

void SkillItem::OnBeginDrag(engine::PointerEventData& e) {
    count = BrawnManager::Instance(engine()).SkillCount(id);
    if (count <= 0 || lockClick) return;
    engine::Object* figure =
        engine().Instantiate(itemDragPrefab, {e.worldPosition.x, e.worldPosition.y, kDragZ});
    itemDrag = engine::ObjRef(figure);
    if (!figure) return;
    engine::ComponentNeeds::CheckMade(*this, "iconDrag", *figure);
    // The figure's id decides which layer it accepts, so it has to match the card's before the
    // first trigger event.
    if (auto* drag = figure->GetComponent<SkillItemDrag>()) drag->id = id;
}

void SkillItem::OnDrag(engine::PointerEventData& e) {
    if (lockClick) return;
    if (engine::Object* figure = itemDrag.get())
        figure->transform.SetPosition({e.worldPosition.x, e.worldPosition.y, kDragZ});
}

void SkillItem::OnEndDrag(engine::PointerEventData& e) {
    engine::Vec2 at = e.worldPosition;
    engine::Object* figure = itemDrag.get();
    if (!figure || count <= 0 || lockClick) return;
    itemDrag = engine::ObjRef();
    auto* drag = figure->GetComponent<SkillItemDrag>();
    engine::Object* target = drag ? drag->targetObject.get() : nullptr;
    // An id outside 0 to 6 has the layer -1 and applies nothing.
    if (target && SkillItemDrag::TargetLayer(engine(), id) >= 0)
        if (int casts = Apply(*target, at); casts > 0) {
            for (int i = 0; i < casts; ++i) CastItem();
            // Sent once per release, after the casts, with the count read back from BrawnManager.
            BattleEvents::Of(engine()).SkillUsed(id, BrawnManager::Instance(engine()).SkillCount(id));
        }
    engine().Destroy(figure);
}

int SkillItem::Apply(engine::Object& target, engine::Vec2 at) {
    CrowSkill* crow = CrowSkill::Instance(engine());
    if (id == 2) {
        auto* cannon = target.GetComponent<CannonSoul>();
        // Returning 0 keeps the item and leaves the card unlocked.
        if (!cannon || !cannon->Reloaded()) return 0;
        cannon->ReloadCanon();
        return 1;
    }
    if (id == 5 || id == 6) {
        // One strike for a monster's root, one more for anything standing in a lane: an ordinary
        // monster carries both and takes two.
        auto* order = target.GetComponent<BaseOder>();
        int strikes = (target.GetComponent<MonterBase>() ? 1 : 0) + (order ? 1 : 0);
        if (strikes == 0) return 0;
        // A monster without BaseOder takes one strike, in row 0.
        int row = order ? order->row : 0;
        for (int i = 0; i < strikes; ++i) {
            if (!crow)
                engine::Log("skill card: no CrowSkill in this scene for skill " + std::to_string(id));
            else if (id == 5)
                crow->CreateBomb(at, row);
            else
                crow->CreateThunder(at, row);
        }
        return strikes;
    }
    if (!target.GetComponent<BasePlant>()) return 0;
    auto* health = target.GetComponent<HealPlants>();
    if (!health) {
        engine::Log("skill card: the plant " + target.name + " has no HealPlants");
        return 0;
    }
    switch (id) {
        case 0:
            health->ReloadSeld();
            if (crow) crow->CreateBuffSeld();
            break;
        case 1:
            health->CreateRingRebon();
            if (crow) crow->CreateRingRebon();
            break;
        case 3:
            health->BuffPower();
            if (crow) crow->BuffAttack();
            break;
        // From OnEndDrag only id 4 gets here: ids 2, 5 and 6 have returned above, and ids outside
        // 0 to 6 are turned away by TargetLayer.
        default:
            health->BuffSpeed();
            if (crow) crow->BuffSpeek();
            break;
    }
    return 1;
}

void SkillItem::CastItem() {
    if (count <= 0) return;
    BrawnManager::Instance(engine()).SetSkillCount(id, count - 1);
    if (auto* hud = UIManager::Find<GamePanel>(engine())) hud->RefNum();
    DelayLock();
}

void SkillItem::DelayLock() {
    // Two strikes call CastItem twice in one release; the second call stops here, so a single
    // countdown runs.
    if (lockClick) return;
    lockClick = true;
    // With a reload of 5 the step is 0.05; the first step is 0.1, which leaves cur at 4.9 and the
    // overlay at 0.98.
    time = timeReload / 100;
    cur = timeReload;
    StartRoutine(DelayUI(kFirstStep));
}

engine::Routine SkillItem::DelayUI(float delay) {
    co_await engine::Wait(delay);
    // Each step starts the next routine, and the lock opens one wait after cur reaches 0 or less.
    // A reload of 0 skips the division and unlocks after the first wait.
    if (cur > 0) {
        cur -= delay;
        if (engine::Image* overlay = Lock.get()) overlay->fillAmount = cur / timeReload;
        StartRoutine(DelayUI(time));
    } else {
        lockClick = false;
    }
}

void SkillItem::Fields(engine::FieldVisitor& v) {
    v("icon", icon)("price", price)("Lock", Lock)("id", id)("has", has)("sprite", sprite)(
        "txtprice", txtprice)("count", count)("itemDragPrefab", itemDragPrefab)("itemDrag", itemDrag)(
        "timeReload", timeReload)("lockClick", lockClick)("time", time)("cur", cur);
}
