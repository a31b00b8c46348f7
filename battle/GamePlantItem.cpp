#include "battle/GamePlantItem.h"

#include "engine/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(GamePlantItem)

void GamePlantItem::PlantData(const DataPlants::Plant& record) {
    plantData = record;
    id = record.id;
    sprite = record.icon;
    txtprice = record.price;
    target = record.plant;
    temp = record.PlantTemp;
}

void GamePlantItem::Fields(engine::FieldVisitor& v) {
    v("id", id)("has", has)("sprite", sprite)("txtprice", txtprice)("target", target)("temp", temp)("obj", obj)(
        "plantData", plantData);
}
