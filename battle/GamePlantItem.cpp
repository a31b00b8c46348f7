/*
 * Carries a plant from its card to the board by drag. PlantData must fill the card first, since
 * presses and drags do nothing while `target` is empty. OnBeginDrag makes the figure and gives its
 * ItemDrag the ghost template, OnDrag moves the figure, and OnEndDrag takes the cell from
 * ItemDrag, has PlayerActions plant there and clears up. Update recolours picture and price each
 * frame from the sun counter and flashUntil_.
 */
#include "battle/GamePlantItem.h"

#include "battle/CardReturn.h"
#include "battle/GameScene.h"
#include "battle/ItemDrag.h"
#include "battle/PlayerActions.h"
#include "battle/PlayerPointer.h"
#include "engine/Animator.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "lane/BaseOder.h"
#include "plants/BasePlant.h"

ENGINE_REGISTER_COMPONENT(GamePlantItem)

namespace {
// The picture of a card the counter cannot pay for: faded.
constexpr engine::Color kAffordable{1, 1, 1, 1};
constexpr engine::Color kTooDear{0.5f, 0.5f, 0.5f, 0.35f};
constexpr engine::Color kFlash{1, 0.25f, 0.2f, 1};
}  // namespace

void GamePlantItem::PlantData(const DataPlants::Plant& record) {
    plantData = record;
    id = record.id;
    // The setters are used here because they also refresh the image and the text, not just the
    // stored values.
    Sprite(record.icon);
    Txtprice(record.price);
    target = record.plant;
    temp = record.PlantTemp;
}

engine::ComponentNeeds GamePlantItem::RecordNeeds(const DataPlants::Plant& record) {
    engine::ComponentNeeds needs;
    needs.Needs("plant", record.plant, {"ItemDrag"}, "a card's drag figure")
        .AndHoldsBelow<engine::SkeletonAnimation>("a SkeletonAnimation")
        .AndHoldsKind<engine::Collider2D>("a collider");
    needs.Needs("PlantTemp", record.PlantTemp, {"BaseOder"}, "a card's ghost");
    // Whatever the plant kind needs beside it is its own statement, checked on its template.
    needs.Needs("PlantPrefab", record.PlantPrefab, {}, "a planted plant").AndHoldsKind<BasePlant>("a plant kind");
    return needs;
}

void GamePlantItem::StateNeeds(engine::ComponentNeeds& needs) const {
    // A card no record has filled still has id -1 and states no needs.
    if (id < 0) return;
    DataPlants::Plant shown = plantData;
    // Target and Temp can be changed apart from the record, so the check covers the templates the
    // card will really use.
    shown.plant = target;
    shown.PlantTemp = temp;
    needs = RecordNeeds(shown);
}

void GamePlantItem::Sprite(const engine::SpriteRef& value) {
    sprite = value;
    if (engine::Image* image = icon.get()) image->sprite = value;
}

void GamePlantItem::Txtprice(int value) {
    txtprice = value;
    if (engine::Text* text = price.get()) text->text = std::to_string(value);
}

// Without a battle scene nothing is affordable, so the card stays faded and cannot be dragged.
bool GamePlantItem::CheckSun() const {
    GameScene* scene = GameScene::Instance(engine());
    return scene && scene->CanPay(txtprice);
}

void GamePlantItem::FirePricePanel(const char* trigger) {
    engine::Text* text = price.get();
    // The motions belong to the price text's parent; if the text, parent or animator is missing,
    // the trigger is silently dropped.
    engine::Transform* panel = text ? text->transform().parent() : nullptr;
    if (auto* anim = panel ? panel->object().GetComponent<engine::Animator>() : nullptr) anim->SetTrigger(trigger);
}

void GamePlantItem::OnPointerDown(engine::PointerEventData&) {
    // Taking up a card the counter cannot pay for shakes its price and flashes it red.
    if (target.empty() || CheckSun()) return;
    FirePricePanel("remove");
    // An end time rather than a countdown: a press at 10.0 s flashes until 10.4 s, and another
    // press starts the 0.4 s afresh. Unscaled time keeps it running while paused.
    flashUntil_ = engine().unscaledTime() + kFlashTime;
}

void GamePlantItem::ReturnToCard(engine::Vec2 from) {
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    engine::Canvas* canvas = rect ? rect->canvas() : nullptr;
    engine::Vec2 to;
    // With no canvas or no screen centre for the card, the flight is simply left out.
    if (!canvas || !PlayerPointer::ScreenCentre(gameObject(), to)) return;
    CardReturn::Fly(*canvas, sprite, from, to);
}

void GamePlantItem::OnBeginDrag(engine::PointerEventData& e) {
    if (target.empty()) return;
    // Only tests the counter; nothing is paid at the start of the drag.
    if (!CheckSun()) {
        FirePricePanel("remove");
        return;
    }
    engine::Object* figure = engine().Instantiate(target, {e.worldPosition.x, e.worldPosition.y, kDragZ});
    // Stored before the null test, so a figure that could not be made also replaces any older
    // reference, and OnDrag and OnEndDrag then do nothing.
    obj = engine::ObjRef(figure);
    if (!figure) return;
    engine::ComponentNeeds::CheckMade(*this, "plant", *figure);
    if (auto* drag = figure->GetComponent<ItemDrag>()) {
        drag->TempInCellPref(temp);
        if (engine::Object* ghost = drag->tempInCell.get()) engine::ComponentNeeds::CheckMade(*this, "PlantTemp", *ghost);
        drag->SetOder(kDragOder);
    }
    FirePricePanel("add");
}

void GamePlantItem::OnDrag(engine::PointerEventData& e) {
    if (engine::Object* figure = obj.get()) figure->transform.SetPosition({e.worldPosition.x, e.worldPosition.y, kDragZ});
}

void GamePlantItem::OnEndDrag(engine::PointerEventData& e) {
    engine::Object* figure = obj.get();
    // A drag refused at its start has no figure and ends here, without a returning picture.
    if (!figure) return;
    obj = engine::ObjRef();
    auto* drag = figure->GetComponent<ItemDrag>();
    engine::Object* cell = drag ? drag->CellTarget() : nullptr;
    GameScene* scene = GameScene::Instance(engine());
    bool planted = false;
    if (cell && scene) {
        PlayerActions::Refusal why;
        // Null means the planting was refused; the picture then flies back just as when there was
        // no cell under the figure.
        planted = PlayerActions(*scene).PlantFromCard(plantData, txtprice, cell, why) != nullptr;
    }
    if (!planted) ReturnToCard(e.position);
    // The ghost is reached through the figure's ItemDrag, so it is destroyed before the figure.
    if (drag)
        if (engine::Object* ghost = drag->tempInCell.get()) engine().Destroy(ghost);
    engine().Destroy(figure);
}

void GamePlantItem::Update() {
    if (engine::Image* image = icon.get()) image->color = CheckSun() ? kAffordable : kTooDear;
    if (engine::Text* text = price.get()) {
        // The label's own colour is saved on the first Update that finds it, before any red is
        // written; saved later, it could be the flash colour and the price would stay red.
        if (!priceColourKept_) {
            priceColour_ = text->color;
            priceColourKept_ = true;
        }
        text->color = engine().unscaledTime() < flashUntil_ ? kFlash : priceColour_;
    }
}

void GamePlantItem::Fields(engine::FieldVisitor& v) {
    v("icon", icon)("price", price)("id", id)("has", has)("sprite", sprite)("txtprice", txtprice)("target", target)(
        "temp", temp)("plantPref", plantPref)("obj", obj)("plantData", plantData);
}

// The same test Update uses for the text colour, so the two agree.
bool GamePlantItem::PriceFlashing() const { return engine().unscaledTime() < flashUntil_; }
