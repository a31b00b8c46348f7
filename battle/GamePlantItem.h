#pragma once
#include "data/DataPlants.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Refs.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// A plant card of the HUD: the chosen plant's record, picture and price. This first version holds the
// record only; the drag onto the board (through PlantOnCell) comes with the card's interface.
class GamePlantItem : public engine::Component {
public:
    ENGINE_COMPONENT_TYPE(GamePlantItem)

    int id = -1;
    bool has = false;
    engine::SpriteRef sprite;
    int txtprice = 0;
    engine::TemplateRef target;  // the drag figure
    engine::TemplateRef temp;    // the ghost
    engine::ObjRef obj;
    engine::CompRef<engine::Image> icon;  // shows the card picture
    engine::CompRef<engine::Text> price;  // its parent carries the price panel's "add" and "remove"
    DataPlants::Plant plantData;

    DataPlants::Plant PlantData() const { return plantData; }
    // Applies a record: id, picture, price, drag figure and ghost come from it; the card shows them.
    void PlantData(const DataPlants::Plant& record);
    bool Has() const { return has; }
    void Has(bool value) { has = value; }

    void Fields(engine::FieldVisitor& v) override;
};
