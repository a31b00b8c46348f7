#include "battle/BattleSounds.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "services/BKMusic.h"
#include "services/GameSounds.h"

ENGINE_REGISTER_COMPONENT(BattleSounds)

namespace {
// The shop's item id of the bomb, whose blast is heard once however many strikes it makes.
constexpr int kBombSkill = 5;
}  // namespace

void BattleSounds::Awake() { BattleEvents::Of(engine()).Subscribe(*this); }

void BattleSounds::OnPlanted(engine::Object&, int, int, int) { BKMusic::Play(engine(), GameSounds::Plant); }

void BattleSounds::OnCannonFired(engine::Object&, int) { BKMusic::Play(engine(), GameSounds::Explosion); }

void BattleSounds::OnBossAttacked(engine::Object&, int) { BKMusic::Play(engine(), GameSounds::BossAttack); }

void BattleSounds::OnSkillUsed(int skill, int) {
    BKMusic::Play(engine(), GameSounds::Skill);
    if (skill == kBombSkill) BKMusic::Play(engine(), GameSounds::Explosion);
}
