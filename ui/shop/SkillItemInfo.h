#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Refs.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

// One item tab of the item shop. Its price, picture and its names and descriptions in both languages
// come from the shop catalogue's record of its id and the language table when it is made; pressing the
// tab shows the item in the shop.
class SkillItemInfo : public engine::Component {
  public:
    ENGINE_COMPONENT_TYPE(SkillItemInfo)

    int id = 0;  // the item id, and the tab's index in the shop's skillItems
    std::string SkillName, SkillContext;      // English
    std::string SkillNameCh, SkillContextCh;  // Chinese
    int price = 0;
    int num = 0;  // owned count, read when the tab starts
    int numMax = 10;
    engine::SpriteRef Icon;
    engine::CompRef<engine::Button> gameButton;
    engine::CompRef<engine::Image> iconImage;  // the tab's own picture of the item
    engine::ObjRef chosen;                     // shown while the shop shows this item

    void Awake() override;
    void Start() override;
    void Fields(engine::FieldVisitor& v) override;
};
