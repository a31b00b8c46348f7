#include <gtest/gtest.h>

#include "BattleScene.h"
#include "battle/PlantOnCell.h"
#include "lane/BaseOder.h"
#include "engine/render/MeshRenderer.h"

namespace {

// A plant is built inactive so that it wakes with its record; its renderers must still end up in its
// row's draw order, or it is drawn behind the lane blockers and the rows above it.
TEST(PlantOnCell, APlantedFigureIsDrawnInItsRowOrder) {
    BattleScene battle;
    GameScene& scene = battle.Load(1);
    for (int row : {1, 2, 3}) {
        engine::Object* cell = scene.CellAt(row, 2);
        ASSERT_NE(cell, nullptr);
        engine::Object* plant = PlantOnCell(*battle.engine, scene.dataPlants->plants[1],
                                            static_cast<int>(scene.dataPlants->plants.size()), *cell);
        ASSERT_NE(plant, nullptr);
        auto* mesh = plant->GetComponentInChildren<engine::MeshRenderer>();
        auto* order = plant->GetComponent<BaseOder>();
        ASSERT_NE(mesh, nullptr);
        ASSERT_NE(order, nullptr);
        EXPECT_EQ(mesh->sortingOrder, order->OderOfRow(row).value()) << "row " << row;
    }
}

// What a placed plant lacks is logged in the words validate reports for the record's field.
TEST(PlantOnCell, APlantTemplateOfNoPlantKindIsToldInOneLine) {
    BattleScene battle;
    GameScene& scene = battle.Load(1);
    DataPlants::Plant record = scene.dataPlants->plants[1];
    record.PlantPrefab = engine::TemplateRef("Prefabs/Bullets/ArcherFlowerBullet");
    ASSERT_NE(PlantOnCell(*battle.engine, record, static_cast<int>(scene.dataPlants->plants.size()), *scene.CellAt(2, 2)),
              nullptr);
    EXPECT_TRUE(battle.Logged("plant: field \"PlantPrefab\": template \"Prefabs/Bullets/ArcherFlowerBullet\" lacks a "
                              "plant kind on its root (a planted plant)"));
}

}  // namespace
