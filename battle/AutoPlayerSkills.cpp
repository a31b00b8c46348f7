#include "battle/AutoPlayerSkills.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "battle/GameScene.h"
#include "battle/PlayerPointer.h"
#include "battle/SkillItem.h"
#include "lane/BaseOder.h"
#include "data/Catalogues.h"
#include "engine/Engine.h"
#include "monsters/MonterHealth.h"
#include "plants/BasePlant.h"
#include "plants/CannonSoul.h"
#include "plants/HealPlants.h"
#include "plants/SunShine.h"
#include "profile/BrawnManager.h"

namespace {

constexpr int kRows = 5;
constexpr int kShield = 0, kRing = 1, kReload = 2, kPower = 3, kSpeed = 4, kBomb = 5, kThunder = 6;
// The skills it takes into a battle when it owns them, the most useful first.
constexpr std::array kPreference{kBomb, kShield, kReload, kThunder, kPower, kRing, kSpeed};
constexpr size_t kMaxSkills = 3;

struct Lane {
    std::vector<engine::Object*> monsters;  // living, on the lawn
    engine::Object* front = nullptr;        // the one nearest the house
    long threat = 0;
};

}  // namespace

std::vector<int> AutoPlayerSkills::Owned(engine::Engine& engine) {
    Catalogues* catalogues = Catalogues::Shared(engine);
    if (!catalogues) return {};
    BrawnManager& profile = BrawnManager::Instance(engine);
    std::vector<int> out;
    const auto& shop = catalogues->shop.itemsShop;
    for (int id : kPreference)
        for (int p = 0; p < static_cast<int>(shop.size()) && out.size() < kMaxSkills; ++p)
            if (shop[static_cast<size_t>(p)].id == id && profile.SkillCount(id) > 0) out.push_back(p);
    return out;
}

bool AutoPlayerSkills::Choose(GameScene& scene, Move& move) {
    // The cards that can be taken up now, by skill id.
    std::map<int, int> ready;
    BrawnManager& profile = BrawnManager::Instance(engine_);
    for (int slot = 0; slot < static_cast<int>(scene.magicSeleted.size()); ++slot) {
        engine::Object* card = scene.magicSeleted[static_cast<size_t>(slot)].get();
        auto* item = card && card->activeInHierarchy() ? card->GetComponent<SkillItem>() : nullptr;
        if (item && !item->lockClick && profile.SkillCount(item->id) > 0) ready.emplace(item->id, slot);
    }
    if (ready.empty()) return false;

    std::array<Lane, kRows> lanes;
    std::vector<std::pair<engine::Object*, HealPlants*>> plants;
    for (auto& object : engine_.objects()) {
        engine::Object* o = object.get();
        auto* order = o->GetComponent<BaseOder>();
        if (o->IsDestroyed() || !o->activeInHierarchy() || !order || order->row < 0 || order->row >= kRows)
            continue;
        if (auto* health = o->GetComponent<MonterHealth>()) {
            if (health->isDead || o->transform.position().x > kLawnEnd) continue;
            Lane& lane = lanes[static_cast<size_t>(order->row)];
            lane.monsters.push_back(o);
            lane.threat += std::max(0, health->currentHealth);
            if (!lane.front || o->transform.position().x < lane.front->transform.position().x) lane.front = o;
        } else if (auto* health = o->GetComponent<HealPlants>(); health && o->GetComponent<BasePlant>()) {
            if (!health->isDead) plants.emplace_back(o, health);
        }
    }
    auto use = [&](int id, const engine::Object& target) {
        move = {ready[id], PlayerPointer::TargetPoint(target)};
        return true;
    };
    auto rowOf = [](const engine::Object& o) { return o.GetComponent<BaseOder>()->row; };
    // The monster of the plant's lane that stands at it, if any.
    auto eater = [&](const engine::Object& plant) -> engine::Object* {
        for (engine::Object* m : lanes[static_cast<size_t>(rowOf(plant))].monsters)
            if (std::fabs(m->transform.position().x - plant.transform.position().x) < kEatingReach) return m;
        return nullptr;
    };

    // A crowd, or a monster about to reach the house: the bomb, else the thunder.
    for (int id : {kBomb, kThunder}) {
        if (!ready.count(id)) continue;
        const Lane* best = nullptr;
        for (const Lane& lane : lanes) {
            if (!lane.front) continue;
            bool urgent = lane.front->transform.position().x < kCloseToHouse;
            if ((static_cast<int>(lane.monsters.size()) >= kCrowd || urgent) &&
                (!best || lane.monsters.size() > best->monsters.size()))
                best = &lane;
        }
        if (best) return use(id, *best->front);
    }
    // A spent cannon with monsters in its lane.
    if (ready.count(kReload))
        for (size_t row = 0; row < scene.CanonList.size() && row < lanes.size(); ++row) {
            engine::Object* cannon = scene.CanonList[row].get();
            auto* soul = cannon && cannon->activeInHierarchy() ? cannon->GetComponent<CannonSoul>() : nullptr;
            if (soul && soul->Reloaded() && lanes[row].front) return use(kReload, *cannon);
        }
    // A plant being eaten: a shield while it is still whole enough, a ring when it is about to fall.
    for (auto& [plant, health] : plants) {
        if (!eater(*plant)) continue;
        if (ready.count(kShield) && !health->hasSeld && health->currentHealth < health->basicHealth)
            return use(kShield, *plant);
        if (ready.count(kRing) && !health->hasRebon && health->currentHealth * 2 <= health->basicHealth)
            return use(kRing, *plant);
    }
    // A shooter of the most threatened lane, when the threat is large, gets a buff it does not have yet.
    const Lane* worst = &*std::max_element(lanes.begin(), lanes.end(),
                                           [](const Lane& a, const Lane& b) { return a.threat < b.threat; });
    if (worst->threat < kBuffThreat) return false;
    const double now = engine_.time();
    for (int id : {kPower, kSpeed}) {
        if (!ready.count(id)) continue;
        for (auto& [plant, health] : plants) {
            if (plant->GetComponent<SunShine>() || &lanes[static_cast<size_t>(rowOf(*plant))] != worst)
                continue;
            double& until = buffedUntil_[plant->serial() * 8 + static_cast<uint64_t>(id)];
            if (until > now) continue;
            until = now + kBuffLasts;
            return use(id, *plant);
        }
    }
    return false;
}
