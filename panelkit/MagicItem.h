#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Refs.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// One skill item of the selection: its picture, the number owned, and a frame whose first child marks
// it chosen.
class MagicItem : public engine::Component {
  public:
    ENGINE_COMPONENT_TYPE(MagicItem)

    engine::CompRef<engine::Image> icon;
    engine::CompRef<engine::Image> iconSelected;  // the frame; its first child is the chosen mark
    engine::CompRef<engine::Text> values;         // the number owned
    int id = 0;
    bool unlock = false;
    bool selected = false;
    engine::SpriteRef sprite;
    std::string number;

    int Id() const { return id; }
    void Id(int value) { id = value; }
    bool Unlock() const { return unlock; }
    void Unlock(bool value);
    bool Selected() const { return selected; }
    void Selected(bool value);
    const engine::SpriteRef& Sprite() const { return sprite; }
    void Sprite(const engine::SpriteRef& value);
    const std::string& Number() const { return number; }
    void Number(const std::string& value);

    void Fields(engine::FieldVisitor& v) override;
};
