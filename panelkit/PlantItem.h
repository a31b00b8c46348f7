#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Refs.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// One plant of the selection: its picture, its price, and a frame whose first child marks it chosen.
class PlantItem : public engine::Component {
  public:
    ENGINE_COMPONENT_TYPE(PlantItem)

    engine::CompRef<engine::Image> icon;
    engine::CompRef<engine::Image> iconSeleted;  // the frame; its first child is the chosen mark
    engine::CompRef<engine::Text> price;
    int id = 0;
    bool seleted = false;
    bool unlock = false;

    // Shows the record's picture and price.
    void Init(int plantId, const engine::SpriteRef& sprite, int cost);
    // Shows a picture and a caption instead of the price (a locked plant).
    void Init(int plantId, const engine::SpriteRef& sprite, const std::string& caption);
    int Id() const { return id; }
    bool Seleted() const { return seleted; }
    void Seleted(bool value);
    bool Unlock() const { return unlock; }
    void Unlock(bool value);

    void Fields(engine::FieldVisitor& v) override;
};
