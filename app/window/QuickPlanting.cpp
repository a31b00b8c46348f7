/*
 * Turns keys and clicks into planting and sun collecting, and in demo mode chooses the moves
 * itself. Both ways end in CollectSunNear and Plant, which hand the action to PlayerActions.
 * HandleEvent keeps the picked slot for later clicks; Tick drives the demo and spaces its
 * plantings by nextMove_, in game time. Without a battle scene nothing is done.
 */
#include "app/window/QuickPlanting.h"

#include <algorithm>
#include <limits>
#include <string>

#include "battle/GameScene.h"
#include "battle/PlayerActions.h"
#include "battle/lane/Cell.h"
#include "battle/lane/Sun.h"
#include "engine/Log.h"
#include "engine/TimeReached.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"

namespace {

constexpr int kSlots = 5;
constexpr float kClickReach = 0.4f;
// The demo plays one move per this many seconds of game time, roughly a person's pace.
constexpr double kDemoMoveInterval = 1.5;

}  // namespace

bool QuickPlanting::HandleEvent(const SDL_Event& e) {
    // The digit key codes are consecutive, so key 3 gives slot 2.
    if (e.type == SDL_KEYDOWN && e.key.keysym.sym >= SDLK_1 && e.key.keysym.sym < SDLK_1 + kSlots) {
        selected_ = static_cast<int>(e.key.keysym.sym - SDLK_1);
        return true;
    }
    if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT)
        return ClickAt(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
    return false;
}

// Takes at most one sun per call, the first active one within reach that PlayerActions agrees to
// collect.
bool QuickPlanting::CollectSunNear(engine::Vec2 world, float reach) {
    GameScene* scene = GameScene::Instance(engine_);
    if (!scene) return false;
    PlayerActions actions(*scene);
    for (auto& object : engine_.objects()) {
        auto* sun = object->GetComponent<Sun>();
        if (!sun || !object->activeInHierarchy()) continue;
        if ((object->transform.position().xy() - world).Length() > reach) continue;
        if (actions.CollectSun(*sun)) return true;
    }
    return false;
}

bool QuickPlanting::Plant(int slot, engine::Object& cellObject) {
    GameScene* scene = GameScene::Instance(engine_);
    if (!scene) return false;
    PlayerActions actions(*scene);
    const DataPlants::Plant* record = actions.ChosenPlant(slot);
    // The cell is checked before the price, so a click on a refused cell logs nothing about sun.
    if (!record || PlayerActions::CheckCell(&cellObject) != PlayerActions::Refusal::None) return false;
    // A click takes the card up and lets it go at once.
    if (!actions.CheckSun(record->price)) {
        engine::Log("not enough sun for " + record->name);
        return false;
    }
    PlayerActions::Refusal why;
    return actions.PlantFromCard(*record, record->price, &cellObject, why) != nullptr;
}

bool QuickPlanting::ClickAt(float screenX, float screenY) {
    GameScene* scene = GameScene::Instance(engine_);
    engine::Camera* camera = engine::Camera::Main(engine_);
    if (!scene || !camera) return false;
    engine::Vec2 world = camera->ScreenToWorld({screenX, screenY}).xy();
    // Suns go before cells: a click on a sun lying over a free cell collects it and plants
    // nothing.
    if (CollectSunNear(world, kClickReach)) return true;
    for (const engine::ObjRef& ref : scene->GridCell) {
        engine::Object* cellObject = ref.get();
        auto* box = cellObject ? cellObject->GetComponent<engine::Collider2D>() : nullptr;
        if (box && box->isActiveAndEnabled() && box->ContainsPoint(world)) return Plant(selected_, *cellObject);
    }
    return false;
}

void QuickPlanting::Tick() {
    if (demo_) PlayByItself();
}

void QuickPlanting::PlayByItself() {
    GameScene* scene = GameScene::Instance(engine_);
    if (!scene || scene->listPlantSelected.empty()) return;
    // Each pass takes one sun, so this repeats until a pass collects none. It stands before the
    // wait below, so collecting is not held to the pace of planting.
    while (CollectSunNear({0, 0}, std::numeric_limits<float>::max())) {
    }
    if (engine_.time() < nextMove_) return;
    PlayerActions actions(*scene);
    // Lanes that accept plants, with their free cells from the house side on.
    Cell* firstFree[5] = {};
    int planted[5] = {};
    bool open[5] = {};
    for (const engine::ObjRef& ref : scene->GridCell) {
        auto* cell = ref ? ref->GetComponent<Cell>() : nullptr;
        if (!cell || cell->row < 0 || cell->row > 4) continue;
        PlayerActions::Refusal why = PlayerActions::CheckCell(ref.get());
        if (why == PlayerActions::Refusal::LaneClosed) continue;
        open[cell->row] = true;
        // Taken cells measure how full the lane is; among the others the lowest colum wins. With
        // columns 0 and 1 taken and 2 and 3 free, planted is 2 and firstFree is column 2.
        if (why == PlayerActions::Refusal::CellTaken) ++planted[cell->row];
        else if (!firstFree[cell->row] || cell->colum < firstFree[cell->row]->colum) firstFree[cell->row] = cell;
    }
    int lane = -1;
    // The strict comparison leaves a tie to the lower row: with planted counts 2, 1, 1 in open
    // lanes, row 1 is chosen.
    for (int r = 0; r < 5; ++r)
        if (open[r] && firstFree[r] && (lane < 0 || planted[r] < planted[lane])) lane = r;
    if (lane < 0) return;
    // A sun maker first in every lane, then the dearest shooter that can be paid for.
    int slot = -1;
    // While slot 0 is too dear, Plant refuses and the same choice comes up again next frame, so
    // the demo saves up for it.
    if (planted[lane] == 0) {
        slot = 0;
    } else {
        // With 200 sun and prices of 100, 175 and 325, the one at 175 is taken; at equal prices
        // the earlier slot stays.
        int best = -1;
        for (int i = 1; i < kSlots; ++i)
            if (const DataPlants::Plant* r = actions.ChosenPlant(i);
                r && actions.CheckSun(r->price) && (best < 0 || r->price > actions.ChosenPlant(best)->price))
                best = i;
        slot = best;
    }
    if (slot < 0) return;
    // The wait starts after a successful planting alone; a refused one is tried again next frame.
    if (Plant(slot, firstFree[lane]->gameObject()))
        nextMove_ = engine::DueAt(engine_.time(), kDemoMoveInterval);
}
