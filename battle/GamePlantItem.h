#pragma once
#include "data/DataPlants.h"
#include "engine/Component.h"
#include "engine/ComponentNeeds.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Refs.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// A plant card of the HUD: the chosen plant's picture and price. Dragging it (when the sun counter
// covers the price at the start of the drag) carries a figure of the plant over the board; letting go
// over a free cell plants it there, paid from the sun counter; let go anywhere else, the picture flies
// back to the card. The card greys its picture while the counter cannot pay, and pressed then, shakes
// its price and flashes it red.
class GamePlantItem : public engine::Component,
                      public engine::IPointerDownHandler,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler {
public:
    ENGINE_COMPONENT_TYPE(GamePlantItem)

    engine::CompRef<engine::Image> icon;
    engine::CompRef<engine::Text> price;  // its parent carries the price panel's "add" / "remove" motions
    int id = -1;
    bool has = false;
    engine::SpriteRef sprite;
    int txtprice = 0;
    engine::TemplateRef target;  // the drag figure
    engine::TemplateRef temp;    // the ghost
    engine::ObjRef plantPref;
    engine::ObjRef obj;  // the live drag figure
    DataPlants::Plant plantData;

    // The drag figure's depth and draw order: in front of the whole board.
    static constexpr float kDragZ = 10;
    static constexpr int kDragOder = 90;

    DataPlants::Plant PlantData() const { return plantData; }
    // Applies a record: id, picture, price, drag figure and ghost come from it.
    void PlantData(const DataPlants::Plant& record);
    // What the templates of a plant record must hold, under the record's field names: the drag figure
    // ("plant") and the ghost ("PlantTemp") of its card, and the plant it places ("PlantPrefab").
    static engine::ComponentNeeds RecordNeeds(const DataPlants::Plant& record);
    // The record's statement, once a record fills the card.
    void StateNeeds(engine::ComponentNeeds& needs) const override;
    const engine::TemplateRef& Temp() const { return temp; }
    void Temp(const engine::TemplateRef& value) { temp = value; }
    const engine::TemplateRef& Target() const { return target; }
    void Target(const engine::TemplateRef& value) { target = value; }
    int Id() const { return id; }
    void Id(int value) { id = value; }
    bool Has() const { return has; }
    void Has(bool value) { has = value; }
    const engine::SpriteRef& Sprite() const { return sprite; }
    void Sprite(const engine::SpriteRef& value);
    int Txtprice() const { return txtprice; }
    void Txtprice(int value);

    // The sun counter covers the price.
    bool CheckSun() const;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
    void Update() override;

    void Fields(engine::FieldVisitor& v) override;

    // How long the price flashes when a card the counter cannot pay for is pressed.
    static constexpr double kFlashTime = 0.4;
    bool PriceFlashing() const;

private:
    void FirePricePanel(const char* trigger);
    // The card's picture flies from screen point `from` back onto the card.
    void ReturnToCard(engine::Vec2 from);
    double flashUntil_ = -1;
    engine::Color priceColour_;
    bool priceColourKept_ = false;
};
