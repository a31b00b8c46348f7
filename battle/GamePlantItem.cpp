#include "battle/GamePlantItem.h"

#include "engine/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER_COMPONENT(GamePlantItem)

void GamePlantItem::PlantData(const DataPlants::Plant& record) {
    plantData = record;
    id = record.id;
    sprite = record.icon;
    txtprice = record.price;
    target = record.plant;
    temp = record.PlantTemp;
    if (icon) icon->sprite = sprite;
    if (price) price->text = std::to_string(txtprice);
}

void GamePlantItem::Fields(engine::FieldVisitor& v) {
    v("id", id)("has", has)("sprite", sprite)("txtprice", txtprice)("target", target)("temp", temp)("obj", obj)("icon", icon)("price", price)(
        "plantData", plantData);
}
