#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
class Layers;
}  // namespace engine

// The game's layers and tags. The names are the game's; their numbers come from the content's layer
// table (layers.json), so each engine looks them up once (Of).
class GameLayers {
public:
    // Layer names.
    static constexpr std::string_view kAll = "All";          // lane cannons
    static constexpr std::string_view kPlants = "Plants";    // plants and their colliders
    static constexpr std::string_view kZombies = "Zombies";  // monsters, bosses and every part of them
    static constexpr std::string_view kCell = "Cell";        // grid cells
    static constexpr std::string_view kSun = "Sun";
    static constexpr std::string_view kSkill = "Skill";    // skill cards' drag figures
    static constexpr std::string_view kBullet = "Bullet";  // plants' projectiles, their carriers and muzzle effects
    static constexpr std::string_view kEffect = "Effect";  // monsters' hit objects, enemy projectiles, their carriers
    // Tags that plants' and monsters' colliders carry besides their layer.
    static constexpr std::string_view kPlantsTag = "Plants";
    static constexpr std::string_view kZombiesTag = "Zombies";

    // Logs the table's Problems.
    explicit GameLayers(engine::Engine& engine);
    static const GameLayers& Of(engine::Engine& engine);
    // One line for each of the game's layers that `table` does not name.
    static std::vector<std::string> Problems(const engine::Layers& table);

    // Numbers in this engine (-1 when the table lacks the layer) and one-layer masks (then 0).
    int all, plants, zombies, bullet, effect;
    uint32_t plantsMask, zombiesMask;
};
