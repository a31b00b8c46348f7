#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Refs.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// A slot of the older selection dialog showing one chosen plant or skill: its picture and a figure
// (the plant's price, the skill's owned count).
class SelectedSlot : public engine::Component {
public:
    engine::CompRef<engine::Image> icon;
    engine::CompRef<engine::Text> price;
    int id = 0;
    bool has = false;
    engine::SpriteRef sprite;
    std::string txtprice;

    int Id() const { return id; }
    void Id(int value) { id = value; }
    bool Has() const { return has; }
    void Has(bool value) { has = value; }
    const engine::SpriteRef& Sprite() const { return sprite; }
    void Sprite(const engine::SpriteRef& value);
    const std::string& Txtprice() const { return txtprice; }
    void Txtprice(const std::string& value);

    void Fields(engine::FieldVisitor& v) override;
};
