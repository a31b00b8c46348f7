/*
 * Checks and carries out planting: a slot leads to a plant record, a cell is tested, the price is
 * taken and PlantOnCell makes the plant. Place does the test and the making for free;
 * PlantFromCard wraps it with payment. Both write the outcome into `why`, which is None exactly
 * when a plant is returned.
 */
#include "battle/PlayerActions.h"

#include "battle/GameScene.h"
#include "battle/PlantOnCell.h"
#include "lane/Cell.h"
#include "engine/Object.h"

const DataPlants::Plant* PlayerActions::ChosenPlant(int slot) const {
    if (!scene_.dataPlants || slot < 0 || slot >= static_cast<int>(scene_.listPlantSelected.size())) return nullptr;
    // Two lookups, each with its range tested: with listPlantSelected {4, 0}, slot 1 gives
    // plants[0] and slot 2 gives null.
    int index = scene_.listPlantSelected[static_cast<size_t>(slot)];
    auto& plants = scene_.dataPlants->plants;
    return index >= 0 && index < static_cast<int>(plants.size()) ? &plants[static_cast<size_t>(index)] : nullptr;
}

bool PlayerActions::CheckSun(int price) const { return scene_.CanPay(price); }

PlayerActions::Refusal PlayerActions::CheckCell(const engine::Object* cellObject) {
    const Cell* cell = cellObject ? cellObject->GetComponent<Cell>() : nullptr;
    if (!cell) return Refusal::NoCell;
    // Tested before the lane, so a taken cell in a closed lane reports CellTaken.
    if (cell->hasPlant) return Refusal::CellTaken;
    // A closed lane's cells have their colliders disabled.
    if (!cell->AcceptsPlant()) return Refusal::LaneClosed;
    return Refusal::None;
}

int PlayerActions::PlantCount() const {
    return scene_.dataPlants ? static_cast<int>(scene_.dataPlants->plants.size()) : 0;
}

engine::Object* PlayerActions::Place(const DataPlants::Plant& record, engine::Object* cell, Refusal& why) {
    why = CheckCell(cell);
    if (why != Refusal::None) return nullptr;
    engine::Object* plant = PlantOnCell(scene_.engine(), record, PlantCount(), *cell);
    if (!plant) why = Refusal::NotPlaced;
    return plant;
}

engine::Object* PlayerActions::PlantFromCard(const DataPlants::Plant& record, int price, engine::Object* cell,
                                             Refusal& why) {
    why = CheckCell(cell);
    // A card beyond the catalogue drags but never plants, and costs nothing.
    if (why == Refusal::None && (record.id < 0 || record.id >= PlantCount())) why = Refusal::NotPlaced;
    if (why != Refusal::None) return nullptr;
    if (!scene_.SubSun(price)) {
        why = Refusal::NotPaid;
        return nullptr;
    }
    engine::Object* plant = Place(record, cell, why);
    // Place tests the cell again after the payment, so any refusal there must return the price.
    if (!plant) scene_.GiveBackSun(price);
    return plant;
}
