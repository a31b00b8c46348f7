/*
 * Looks up the game's layer names in the engine's layer table once and keeps their numbers, plus
 * masks for plants and zombies. The constructor logs a warning for each missing name and carries
 * on, so users of the numbers must expect -1.
 */
#include "lane/GameLayers.h"

#include <array>

#include "engine/Engine.h"
#include "engine/Layers.h"
#include "engine/Log.h"

namespace {
// Includes the cell, sun and skill layers, which are checked for presence although no number is
// kept for them.
constexpr std::array kNames = {GameLayers::kAll,   GameLayers::kPlants, GameLayers::kZombies, GameLayers::kCell,
                               GameLayers::kSun,   GameLayers::kSkill,  GameLayers::kBullet,  GameLayers::kEffect};

// Layer 3 gives 1u << 3 = 8. A missing layer must skip the shift, since shifting by -1 is
// undefined.
uint32_t MaskOf(int layer) { return layer >= 0 ? 1u << layer : 0; }
}  // namespace

GameLayers::GameLayers(engine::Engine& engine) {
    const engine::Layers& table = engine.layers();
    for (const std::string& problem : Problems(table)) engine::LogWarning(problem);
    all = table.NameToLayer(kAll);
    plants = table.NameToLayer(kPlants);
    zombies = table.NameToLayer(kZombies);
    bullet = table.NameToLayer(kBullet);
    effect = table.NameToLayer(kEffect);
    plantsMask = MaskOf(plants);
    zombiesMask = MaskOf(zombies);
}

const GameLayers& GameLayers::Of(engine::Engine& engine) { return engine.Context<GameLayers>(); }

std::vector<std::string> GameLayers::Problems(const engine::Layers& table) {
    std::vector<std::string> problems;
    for (std::string_view name : kNames)
        if (table.NameToLayer(name) < 0)
            problems.push_back(std::string(engine::Layers::kFile) + ": the game needs a layer \"" +
                               std::string(name) + "\"");
    return problems;
}
