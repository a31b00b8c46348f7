#pragma once
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// One skin of the skin shop: its price with a buy button while not owned, a use button once owned, an
// in-use mark while it is the skin in use.
class SkinItem : public engine::Component {
  public:
    ENGINE_COMPONENT_TYPE(SkinItem)

    int id = 0;  // the skin id, and the entry's index in the shop's skinItems
    int price = 0;
    int state = 0;
    engine::ObjRef priceObj;
    engine::CompRef<engine::Text> priceText;
    engine::CompRef<engine::Button> buyBtn;
    engine::CompRef<engine::Button> UseBtn;
    engine::CompRef<engine::Button> UsedBtn;

    void Start() override;
    // 0 not owned, 1 owned, 2 in use; any other value changes nothing.
    void UpdateState(int state);

    void Fields(engine::FieldVisitor& v) override;
};
