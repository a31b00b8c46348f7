#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Refs.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// One entry of the older shop's list: the item's picture and price, and a selection mark made from
// `Touch` the first time the entry is chosen.
class ShopItem : public engine::Component {
  public:
    ENGINE_COMPONENT_TYPE(ShopItem)
    static constexpr float kMarkX = 30, kMarkY = -32;

    engine::CompRef<engine::Image> icon;
    engine::CompRef<engine::Text> values;
    engine::TemplateRef Touch;
    int id = 0;
    engine::SpriteRef sprite;
    std::string number;
    engine::ObjRef TouchObj;

    void Sprite(const engine::SpriteRef& value);
    void Number(const std::string& value);
    void ShowTouch();
    void HidenTouch();

    void Fields(engine::FieldVisitor& v) override;
};
