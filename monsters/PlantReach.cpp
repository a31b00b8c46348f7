/*
 * Casts a line at the plant layers and goes through the hits until one is a tagged plant of the
 * wanted row.
 */
#include "monsters/PlantReach.h"

#include "lane/BaseOder.h"
#include "lane/GameLayers.h"
#include "engine/Engine.h"
#include "engine/physics2d/Collider2D.h"

bool PlantInReach(engine::Engine& engine, engine::Vec2 from, engine::Vec2 to, uint32_t plantsMask, int row,
                  std::vector<engine::RaycastHit2D>& hits) {
    engine.physics().LinecastAll(from, to, plantsMask, hits);
    for (const auto& hit : hits) {
        engine::Object& plant = hit.collider->gameObject();
        if (plant.tag != GameLayers::kPlantsTag) continue;
        auto* oder = plant.GetComponent<BaseOder>();
        // A plant without a BaseOder has no row and never counts.
        if (oder && oder->row == row) return true;
    }
    return false;
}
