#include "battle/PlantOnCell.h"

#include "battle/GamePlantItem.h"
#include "lane/BaseOder.h"
#include "lane/BattleEvents.h"
#include "lane/Cell.h"
#include "engine/Engine.h"
#include "plants/BasePlant.h"

engine::Object* PlantOnCell(engine::Engine& engine, const DataPlants::Plant& record, int plantCount, engine::Object& cellObj) {
    auto* cell = cellObj.GetComponent<Cell>();
    if (!cell || record.id < 0 || record.id >= plantCount) return nullptr;
    engine::Vec3 at = cellObj.transform.position();
    at.z = 0;
    // Built under an inactive holder, so that the plant first wakes with its record and cell set.
    engine::Object* holder = engine.CreateObject("PlantOnCell");
    holder->SetActive(false);
    engine::Object* plant = engine.Instantiate(record.PlantPrefab, at, 0, holder);
    if (!plant) {
        engine.Destroy(holder);
        return nullptr;
    }
    BaseOder::FindChildSetRow(plant->transform, cell->row);
    engine::ComponentNeeds::CheckMade(GamePlantItem::RecordNeeds(record), "PlantPrefab", *plant, "plant");
    if (auto* base = plant->GetComponent<BasePlant>()) {
        base->PlantData(record);
        base->Cell(cell);
    }
    plant->transform.SetParent(nullptr, true);
    plant->SetActive(true);
    // Ordering only reaches renderers that are active; while the plant was held inactive above it
    // stored the row alone, so its figure takes the row's draw order now that it is awake.
    BaseOder::FindChildSetRow(plant->transform, cell->row);
    engine.Destroy(holder);
    cell->hasPlant = true;
    BattleEvents::Of(engine).Planted(*plant, record.id, cell->row, cell->colum);
    return plant;
}
