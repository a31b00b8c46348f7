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

}  // namespace
