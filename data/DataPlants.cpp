/*
 * Ties the members of a plant record to their content keys and sorts the plant list by id.
 */
#include "data/DataPlants.h"

#include "data/OrderById.h"

void DataPlants::Plant::Fields(engine::FieldVisitor& v) {
    v("name", name)("id", id)("health", health)("damage", damage)("delay", delay)("info", info)(
        "powerInfo", powerInfo)("soulInfo", soulInfo)("price", price)("levelUnlock", levelUnlock)("icon", icon)(
        "imageInfo", imageInfo)("iconLock", iconLock)("iconSelected", iconSelected)("plant", plant)(
        "PlantTemp", PlantTemp)("PlantPrefab", PlantPrefab);
}

// Without the leading `::` the member would hide the template.
void DataPlants::OrderById() { ::OrderById(plants); }
