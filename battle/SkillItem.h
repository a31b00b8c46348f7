#pragma once
#include <string>

#include "data/DataShop.h"
#include "engine/Component.h"
#include "engine/ComponentNeeds.h"
#include "engine/Object.h"
#include "engine/Refs.h"
#include "engine/Routine.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// A skill card of the HUD: the skill's picture and the count the player owns. Dragging it (while items
// are left and the card is not reloading) carries the skill's figure over the board; letting go over an
// accepted target applies the skill, uses up one item and locks the card for its reload.
class SkillItem : public engine::Component,
                  public engine::IPointerDownHandler,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler {
  public:
    ENGINE_COMPONENT_TYPE(SkillItem)

    engine::CompRef<engine::Image> icon;
    engine::CompRef<engine::Text> price;
    engine::CompRef<engine::Image> Lock;  // its fill shows the reload left
    int id = 0;
    bool has = false;
    engine::SpriteRef sprite;
    std::string txtprice;
    int count = 0;  // items owned, read when a drag begins
    engine::TemplateRef itemDragPrefab;
    engine::ObjRef itemDrag;
    float timeReload = 0;
    bool lockClick = false;
    float time = 0;  // one step of the reload countdown
    float cur = 0;   // reload time left

    // The drag figure's depth: in front of the whole board.
    static constexpr float kDragZ = 10;
    // The first step of the countdown.
    static constexpr float kFirstStep = 0.1f;

    int Id() const { return id; }
    void Id(int value) { id = value; }
    bool Has() const { return has; }
    void Has(bool value) { has = value; }
    const engine::SpriteRef& Sprite() const { return sprite; }
    void Sprite(const engine::SpriteRef& value);
    const std::string& Txtprice() const { return txtprice; }
    void Txtprice(const std::string& value);
    const engine::TemplateRef& ItemDragPrefab() const { return itemDragPrefab; }
    void ItemDragPrefab(const engine::TemplateRef& value) { itemDragPrefab = value; }
    float TimeReload() const { return timeReload; }
    void TimeReload(float value) { timeReload = value; }

    // Shows skill `record` with `owned` as its count text: id, picture, drag figure and the reload of 5 s.
    void SetSkill(const DataShop::ItemShop& record, const std::string& owned);
    // What the templates of a skill record must hold, under the record's field names: the drag figure
    // of its card ("iconDrag").
    static engine::ComponentNeeds RecordNeeds(const DataShop::ItemShop& record);
    // The record's statement, once a record fills the card.
    void StateNeeds(engine::ComponentNeeds& needs) const override;
    static constexpr float kReload = 5;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

    // Uses up one item (the count read when the drag began, less one, is stored) and starts the reload.
    void CastItem();
    void DelayLock();
    engine::Routine DelayUI(float delay);

    void Fields(engine::FieldVisitor& v) override;

  private:
    // Applies skill `id` to `target`, released at `at`: how many items it uses up (CastItem calls), 0
    // when the target is not one the skill takes.
    int Apply(engine::Object& target, engine::Vec2 at);
};
