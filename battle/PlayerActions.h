#pragma once
#include "data/DataPlants.h"

class GameScene;
namespace engine {
class Object;
}

// What a player does in a battle, as the game's rules: planting from a card (the card calls it when it
// is let go). A sun collects itself under the pointer (Sun). The window, the simulator and the automatic
// player all reach these through the pointer.
class PlayerActions {
public:
    explicit PlayerActions(GameScene& scene) : scene_(scene) {}

    // Why a plant cannot stand on a cell.
    enum class Refusal { None, NoCell, CellTaken, LaneClosed, NotPlaced, NotPaid };

    // The record of the plant on card `slot` (0 is the first chosen plant); null when there is none.
    const DataPlants::Plant* ChosenPlant(int slot) const;
    // Whether the sun counter covers `price`: a card can be taken up. Tested when a card is taken, not
    // again when it is let go.
    bool CheckSun(int price) const;
    // None when `cell` is a cell's object, free, in an open lane.
    static Refusal CheckCell(const engine::Object* cell);

    // Stands a plant of `record` on `cell` as a released card does (PlantOnCell), without paying. Null,
    // with the reason in `why`, when the cell cannot take it or the plant cannot be made.
    engine::Object* Place(const DataPlants::Plant& record, engine::Object* cell, Refusal& why);
    // A card of `record` let go over `cell`: pays `price` through GameScene::SubSun, then places the
    // plant. A counter that no longer covers the price (two cards taken up while it covered one) places
    // nothing (NotPaid); a plant that cannot be made gives its price back.
    engine::Object* PlantFromCard(const DataPlants::Plant& record, int price, engine::Object* cell, Refusal& why);

private:
    int PlantCount() const;

    GameScene& scene_;
};
