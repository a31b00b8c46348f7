#include "battle/AutoPlayer.h"

#include <algorithm>
#include <array>

#include "battle/BattleHost.h"
#include "battle/GamePlantItem.h"
#include "battle/GameScene.h"
#include "battle/PlayerActions.h"
#include "lane/BaseOder.h"
#include "lane/Cell.h"
#include "data/Catalogues.h"
#include "engine/Engine.h"
#include "engine/TimeReached.h"
#include "monsters/MonterHealth.h"
#include "plants/DefFlower.h"
#include "plants/SunShine.h"
#include "panelkit/MsgPanel.h"
#include "panelkit/UIManager.h"
#include "engine/ui/Button.h"

namespace {

constexpr int kRows = 5;
// Shooters stand from the column after the sun plants up to this one; the defensive plant just in front.
constexpr int kSunCol = 0, kFirstShooterCol = 1, kLastShooterCol = 5, kWallCol = 6;
constexpr int kLineupSize = 5, kShootersInLineup = 3;
// Lanes in the order a player fills them when nothing threatens: the middle first.
constexpr std::array<int, kRows> kLaneOrder{2, 1, 3, 0, 4};

// What the plant of `record` does, told by its kind.
AutoPlayer::Role RoleOf(engine::Engine& engine, const DataPlants::Plant& record) {
    engine::Object* holder = engine.CreateObject("AutoPlayerProbe");
    holder->SetActive(false);  // the plant never wakes
    engine::Object* plant = engine.Instantiate(record.PlantPrefab, {}, 0, holder);
    AutoPlayer::Role role = AutoPlayer::Role::Shooter;
    if (plant && plant->GetComponent<SunShine>()) role = AutoPlayer::Role::Sun;
    else if (plant && plant->GetComponent<DefFlower>()) role = AutoPlayer::Role::Wall;
    engine.Destroy(holder);
    return role;
}

struct Lane {
    bool open = false;
    int suns = 0, walls = 0;
    std::vector<int> shooters;  // card slots of the shooters standing here
    long threat = 0;            // health of the monsters walking here
    bool Free(const GameScene& scene, int row, int col) const {
        return PlayerActions::CheckCell(scene.CellAt(row, col)) == PlayerActions::Refusal::None;
    }
};

}  // namespace

AutoPlayer::AutoPlayer(engine::Engine& engine) : engine_(engine), pointer_(engine), skills_(engine) {}

std::vector<int> AutoPlayer::Lineup(engine::Engine& engine) {
    Catalogues* catalogues = Catalogues::Shared(engine);
    if (!catalogues) return {};
    const auto& plants = catalogues->plants.plants;
    std::vector<int> sun, shooters, walls;
    for (int i = 0; i < static_cast<int>(plants.size()); ++i) {
        Role role = RoleOf(engine, plants[static_cast<size_t>(i)]);
        (role == Role::Sun ? sun : role == Role::Wall ? walls : shooters).push_back(i);
    }
    auto price = [&](int i) { return plants[static_cast<size_t>(i)].price; };
    auto health = [&](int i) { return plants[static_cast<size_t>(i)].health; };
    std::vector<int> lineup;
    if (!sun.empty()) lineup.push_back(*std::min_element(sun.begin(), sun.end(), [&](int a, int b) { return price(a) < price(b); }));
    // The cheapest shooters come first in the catalogue's price ladder; the sturdiest wall.
    std::stable_sort(shooters.begin(), shooters.end(), [&](int a, int b) { return price(a) < price(b); });
    for (int i = 0; i < kShootersInLineup && i < static_cast<int>(shooters.size()); ++i) lineup.push_back(shooters[static_cast<size_t>(i)]);
    if (!walls.empty()) lineup.push_back(*std::max_element(walls.begin(), walls.end(), [&](int a, int b) { return health(a) < health(b); }));
    for (int i = 0; static_cast<int>(lineup.size()) < kLineupSize && i < static_cast<int>(plants.size()); ++i)
        if (std::find(lineup.begin(), lineup.end(), i) == lineup.end()) lineup.push_back(i);
    std::sort(lineup.begin(), lineup.end());
    return lineup;
}

void AutoPlayer::LearnRoles(GameScene& scene) {
    roles_.clear();
    prices_.clear();
    for (int slot = 0; slot < static_cast<int>(scene.listPlantSelected.size()); ++slot) {
        const DataPlants::Plant* record = PlayerActions(scene).ChosenPlant(slot);
        roles_.push_back(record ? RoleOf(engine_, *record) : Role::Shooter);
        prices_.push_back(record ? record->price : 0);
    }
}

bool AutoPlayer::DismissMessage() {
    // The battle's opening hint waits for its OK, as a person would press it once read (the button is
    // still popping in on the first frames); pressed and let go on one frame, so a drag is never under
    // way at the same time.
    MsgPanel* msg = UIManager::Find<MsgPanel>(engine_);
    if (!msg || !msg->gameObject().activeInHierarchy() || !msg->okBtm) return false;
    if (dismissed_.get() == &msg->gameObject()) return false;  // sliding out already
    if (reading_.get() != &msg->gameObject()) {
        reading_ = engine::ObjRef(&msg->gameObject());
        readSince_ = engine_.time();
    }
    if (engine_.time() - readSince_ < kReadFor) return false;
    dismissed_ = engine::ObjRef(&msg->gameObject());
    engine::Vec2 at;
    if (!PlayerPointer::ScreenCentre(msg->okBtm->gameObject(), at)) return false;
    pointer_.DownAt(at);
    pointer_.UpAt(at);
    return true;
}

void AutoPlayer::Tick() {
    GameScene* scene = GameScene::Instance(engine_);
    if (!scene) return;
    if (!scene->Started()) {
        if (scene->CanStart())
            if (auto* host = scene->gameObject().GetComponent<BattleHost>())
                host->Choose(Lineup(engine_), AutoPlayerSkills::Owned(engine_));
        return;
    }
    if (carrying_) {
        carrying_ = false;
        pointer_.Up(carryTo_);
        return;
    }
    if (DismissMessage()) return;
    if (roles_.size() != scene->listPlantSelected.size()) LearnRoles(*scene);
    double now = engine_.time();
    if (now >= nextSweep_) {
        nextSweep_ = engine::DueAt(now, kSweepEvery);
        pointer_.PassOverSuns();
    }
    if (now >= nextSkill_) {
        nextSkill_ = engine::DueAt(now, kSkillEvery);
        AutoPlayerSkills::Move skill;
        if (skills_.Choose(*scene, skill) && pointer_.PressSkillCard(skill.slot)) {
            carryTo_ = skill.at;
            pointer_.DragTo(carryTo_);
            carrying_ = true;
            return;
        }
    }
    if (now < nextMove_) return;
    nextMove_ = engine::DueAt(now, kMoveEvery);
    Move move;
    if (!Choose(*scene, move)) return;
    engine::Object* cell = scene->CellAt(move.row, move.col);
    if (!cell || !pointer_.PressCard(move.slot)) return;
    carryTo_ = cell->transform.position().xy();
    pointer_.DragTo(carryTo_);
    carrying_ = true;
}

bool AutoPlayer::Choose(GameScene& scene, Move& move) {
    // What stands where, and where the monsters walk.
    std::array<Lane, kRows> lanes;
    for (const engine::ObjRef& ref : scene.GridCell) {
        auto* cell = ref ? ref->GetComponent<Cell>() : nullptr;
        if (!cell || cell->row < 0 || cell->row >= kRows) continue;
        if (PlayerActions::CheckCell(ref.get()) != PlayerActions::Refusal::LaneClosed) lanes[cell->row].open = true;
    }
    for (auto& object : engine_.objects()) {
        auto* plant = object->GetComponent<BasePlant>();
        auto* order = object->GetComponent<BaseOder>();
        if (!plant || !order || object->IsDestroyed() || order->row < 0 || order->row >= kRows || !plant->Cell()) continue;
        Lane& lane = lanes[order->row];
        int record = plant->PlantData().id;
        int slot = -1;
        for (int s = 0; s < static_cast<int>(scene.listPlantSelected.size()); ++s)
            if (scene.listPlantSelected[static_cast<size_t>(s)] == record) slot = s;
        Role role = slot >= 0 ? roles_[static_cast<size_t>(slot)] : Role::Shooter;
        if (role == Role::Sun) ++lane.suns;
        else if (role == Role::Wall) ++lane.walls;
        else lane.shooters.push_back(slot);
    }
    for (const engine::ObjRef& ref : scene.montersList) {
        engine::Object* m = ref.get();
        auto* order = m ? m->GetComponent<BaseOder>() : nullptr;
        auto* health = m ? m->GetComponent<MonterHealth>() : nullptr;
        if (!order || !health || m->IsDestroyed() || order->row < 0 || order->row >= kRows) continue;
        lanes[order->row].threat += std::max(0, health->currentHealth);
    }

    PlayerActions actions(scene);
    auto cards = [&](Role role) {
        std::vector<int> out;
        for (int s = 0; s < static_cast<int>(roles_.size()); ++s)
            if (roles_[static_cast<size_t>(s)] == role) out.push_back(s);
        std::stable_sort(out.begin(), out.end(), [&](int a, int b) { return prices_[static_cast<size_t>(a)] < prices_[static_cast<size_t>(b)]; });
        return out;
    };
    const std::vector<int> sunCards = cards(Role::Sun), shooterCards = cards(Role::Shooter), wallCards = cards(Role::Wall);
    // Lanes by threat, then in the filling order.
    std::vector<int> order(kLaneOrder.begin(), kLaneOrder.end());
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return lanes[a].threat > lanes[b].threat; });
    auto firstFree = [&](int row, int from, int to) {
        for (int col = from; col <= to; ++col)
            if (lanes[row].Free(scene, row, col)) return col;
        return -1;
    };
    // Plays `slot` at (row, col) when the counter covers it; otherwise waits for it, saving up.
    auto take = [&](int slot, int row, int col) {
        if (slot < 0 || col < 0 || !actions.CheckSun(prices_[static_cast<size_t>(slot)])) return false;
        move = {slot, row, col};
        return true;
    };
    auto cheapestShooter = [&] { return shooterCards.empty() ? -1 : shooterCards.front(); };

    // A threatened lane without a shooter is the most urgent.
    for (int row : order)
        if (lanes[row].open && lanes[row].threat > 0 && lanes[row].shooters.empty())
            if (int col = firstFree(row, kFirstShooterCol, kLastShooterCol); col >= 0)
                return take(cheapestShooter(), row, col);
    // Sun plants at the house end of every open lane.
    if (!sunCards.empty())
        for (int row : kLaneOrder)
            if (lanes[row].open && lanes[row].suns == 0 && lanes[row].Free(scene, row, kSunCol))
                return take(sunCards.front(), row, kSunCol);
    // Then one shooter in every lane.
    for (int row : order)
        if (lanes[row].open && lanes[row].shooters.empty())
            if (int col = firstFree(row, kFirstShooterCol, kLastShooterCol); col >= 0)
                return take(cheapestShooter(), row, col);
    // A defensive plant in front of the shooters of every threatened lane.
    if (!wallCards.empty())
        for (int row : order)
            if (lanes[row].open && lanes[row].threat > 0 && lanes[row].walls == 0 && lanes[row].Free(scene, row, kWallCol))
                return take(wallCards.back(), row, kWallCol);
    // More fire where the monsters are many for the shooters there: the card this lane has least of.
    int best = -1;
    double bestNeed = -1;
    for (int row : order) {
        if (!lanes[row].open || firstFree(row, kFirstShooterCol, kLastShooterCol) < 0) continue;
        double need = static_cast<double>(lanes[row].threat + 1) / static_cast<double>(lanes[row].shooters.size() + 1);
        if (need > bestNeed) {
            bestNeed = need;
            best = row;
        }
    }
    if (best >= 0 && !shooterCards.empty()) {
        const std::vector<int>& here = lanes[best].shooters;
        int pick = shooterCards.back();
        size_t fewest = SIZE_MAX;
        for (auto it = shooterCards.rbegin(); it != shooterCards.rend(); ++it) {
            size_t n = static_cast<size_t>(std::count(here.begin(), here.end(), *it));
            if (n < fewest) {
                fewest = n;
                pick = *it;
            }
        }
        return take(pick, best, firstFree(best, kFirstShooterCol, kLastShooterCol));
    }
    // Every lane full of shooters: walls for the quiet lanes too.
    if (!wallCards.empty())
        for (int row : order)
            if (lanes[row].open && lanes[row].walls == 0 && lanes[row].Free(scene, row, kWallCol))
                return take(wallCards.back(), row, kWallCol);
    return false;
}
