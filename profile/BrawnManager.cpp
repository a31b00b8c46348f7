/*
 * Keeps the player's progress in the engine's stored settings, with fields as caches in front of
 * part of it. Overloads of one name form a pair: without an argument it reads, with a value it
 * sets the field and writes it through. Energy also grows with time: RefillByTime compares the
 * stored stamp with the clock, adds points through AddBrawnByTime and moves the stamp. Skill
 * counts and skin states have no field and go to the store on each call.
 */
#include "profile/BrawnManager.h"

#include <algorithm>

#include "engine/Clock.h"
#include "engine/DateTime.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "profile/StoredCount.h"

BrawnManager& BrawnManager::Instance(engine::Engine& engine) { return engine.Context<BrawnManager>(); }

// May return null, so callers must test the result. Without a store, getters give the field or a
// default, and setters that have a field change only memory.
engine::Prefs* BrawnManager::Store() const {
    if (!engine_.prefs) engine::LogWarning("profile: there are no stored settings; the profile is not kept");
    return engine_.prefs;
}

void BrawnManager::WriteInt(const std::string& key, int value) {
    if (engine::Prefs* p = Store()) {
        p->SetInt(key, value);
        p->Save();
    }
}

engine::DateTime BrawnManager::Now() const {
    if (engine_.clock) return engine_.clock->Now();
    return {};
}

int BrawnManager::Coins() {
    // 0 is both the not-loaded marker and a real balance, so a player with no coins reads the
    // store on each call. That yields the same 0, because the setter writes every change through.
    if (coins == 0)
        if (engine::Prefs* p = Store()) coins = StoredCount::Read(*p, CoinsPPName);
    return coins;
}

void BrawnManager::Coins(int value) {
    // Adding 0 changes nothing but applies Add's limits, so an out-of-range value is brought into
    // range before it is cached and stored.
    coins = StoredCount::Add(value, 0);
    WriteInt(CoinsPPName, coins);
}

void BrawnManager::AddCoins(int coinsNum) { Coins(StoredCount::Add(Coins(), coinsNum)); }
// Widened before the minus sign, since negating the lowest int would overflow.
void BrawnManager::DelCoins(int coinsNum) { Coins(StoredCount::Add(Coins(), -int64_t{coinsNum})); }

int BrawnManager::Brawns() {
    if (brawns == -1)
        if (engine::Prefs* p = Store()) brawns = StoredCount::Read(*p, BrawnsPPName);
    return brawns;
}

void BrawnManager::Brawns(int value) {
    brawns = StoredCount::Add(value, 0);
    WriteInt(BrawnsPPName, brawns);
}

void BrawnManager::AddBrawnByTime(int brawnNum) {
    // What fits up to the ceiling is added: dropping the whole refill would leave a player who was
    // away a day with nothing.
    int room = BrawnsMax - Brawns();
    // Brawns() above has loaded the field, so brawns can be read directly. With 7 points, a
    // ceiling of 10 and 5 to add, room is 3 and the result is 10. With 12 points from rewards,
    // room is -2 and the surplus is left alone.
    if (room > 0 && brawnNum > 0) Brawns(brawns + std::min(brawnNum, room));
}

void BrawnManager::AddBrawns(int brawnNum) { Brawns(StoredCount::Add(Brawns(), brawnNum)); }

std::string BrawnManager::GetBrawnsTime() {
    if (!getBrawnsTime.empty()) return getBrawnsTime;
    if (engine::Prefs* p = Store()) getBrawnsTime = p->GetString(BrawnsTimePPName, "");
    // The current time is kept in the field but not stored. Keeping it gives later calls the same
    // starting point; otherwise the elapsed time would stay near 0 and no refill would come due.
    if (getBrawnsTime.empty()) getBrawnsTime = Now().IsoText();
    return getBrawnsTime;
}

void BrawnManager::GetBrawnsTime(const std::string& value) {
    getBrawnsTime = value;
    if (engine::Prefs* p = Store()) {
        p->SetString(BrawnsTimePPName, value);
        p->Save();
    }
}

float BrawnManager::MusicValue() {
    // Read from the store on each call, unlike the counts. A missing key gives 0, so the field's
    // initial 1 is returned only when there is no store. SoundValue works the same way.
    if (engine::Prefs* p = Store()) musicValue = p->GetFloat(MusicPPName, 0);
    return musicValue;
}

void BrawnManager::MusicValue(float value) {
    musicValue = value;
    if (engine::Prefs* p = Store()) {
        p->SetFloat(MusicPPName, value);
        p->Save();
    }
}

void BrawnManager::ChangeMusicValue(int value) { MusicValue(MusicValue() + static_cast<float>(value)); }

float BrawnManager::SoundValue() {
    if (engine::Prefs* p = Store()) soundValue = p->GetFloat(SoundPPName, 0);
    return soundValue;
}

void BrawnManager::SoundValue(float value) {
    soundValue = value;
    if (engine::Prefs* p = Store()) {
        p->SetFloat(SoundPPName, value);
        p->Save();
    }
}

void BrawnManager::ChangeSoundValue(int value) { SoundValue(SoundValue() + static_cast<float>(value)); }

int BrawnManager::Levels() {
    if (levels == 1)
        if (engine::Prefs* p = Store()) levels = StoredCount::Read(*p, levelSaveName);
    return levels;
}

void BrawnManager::Levels(int value) {
    levels = StoredCount::Add(value, 0);
    WriteInt(levelSaveName, levels);
}

void BrawnManager::NextLevel() { Levels(StoredCount::Add(Levels(), 1)); }
void BrawnManager::ToMaxLevel() { Levels(MaxLevel); }

int BrawnManager::PackGetState() {
    if (engine::Prefs* p = Store()) packGetState = p->GetInt(SavePackGetState, 0);
    return packGetState;
}

void BrawnManager::PackGetState(int value) {
    packGetState = value;
    WriteInt(SavePackGetState, value);
}

void BrawnManager::GetPack() { PackGetState(1); }
bool BrawnManager::IsGetPack() { return PackGetState() == 1; }

void BrawnManager::SeedFirstRun() {
    engine::Prefs* p = Store();
    if (!p || p->GetInt(kFirstRunKey, 0) != 0) return;
    Brawns(BrawnsMax);
    GetBrawnsTime(Now().IsoText());
    Levels(1);
    // The marker is written last. The setters above save on their own, so a run cut short before
    // this point seeds again next time instead of staying half seeded.
    p->SetInt(kFirstRunKey, 1);
    p->Save();
}

int64_t BrawnManager::RefillByTime() {
    // Read once, so that the elapsed time and any new stamp come from the same moment.
    engine::DateTime now = Now();
    std::string stamp = GetBrawnsTime();
    std::optional<engine::DateTime> since = engine::DateTime::ParseIso(stamp);
    if (!since) {
        // A stamp in no form this game writes (an older culture-formatted one, a damaged value) counts
        // as now: the period starts again rather than never ending.
        engine::LogWarning("profile: the energy time stamp \"" + stamp + "\" cannot be read; it starts now");
        GetBrawnsTime(now.IsoText());
        since = now;
    }
    int64_t elapsed = now.Seconds() - since->Seconds();
    if (elapsed < 0) {
        // The clock was set back: the period starts now rather than after the clock catches up.
        engine::LogWarning("profile: the energy time stamp " + stamp + " is later than now; it starts now");
        GetBrawnsTime(now.IsoText());
        elapsed = 0;
    }
    // Exactly 300 seconds is not yet enough; 301 gives one point. After 750 seconds, 750 / 300
    // adds 2 points and the stamp moves to now, so the odd 150 seconds are not carried over. The
    // stamp moves even when energy is full, so time spent at the ceiling is not saved up.
    if (elapsed > BrawnsTime) {
        // Capped while still 64-bit, so a very long absence cannot overflow the cast to int.
        AddBrawnByTime(static_cast<int>(std::min<int64_t>(elapsed / BrawnsTime, BrawnsMax)));
        GetBrawnsTime(now.IsoText());
    } else {
        nextGetBrawnsTime = elapsed;
    }
    return elapsed;
}

int BrawnManager::SkillCount(int itemId) {
    engine::Prefs* p = Store();
    return p ? StoredCount::Read(*p, SkillItemKey(itemId)) : 0;
}

void BrawnManager::SetSkillCount(int itemId, int count) {
    WriteInt(SkillItemKey(itemId), StoredCount::Add(count, 0));
}

int BrawnManager::SkinState(int skinId) {
    engine::Prefs* p = Store();
    return p ? p->GetInt(SkinKey(skinId), kSkinNotOwned) : kSkinNotOwned;
}

// Writes this skin's key only. The state of the skin used before and the id behind CurrentSkin
// stay as they are, so a caller that switches skins has to update those too.
void BrawnManager::SetSkinState(int skinId, int state) { WriteInt(SkinKey(skinId), state); }

int BrawnManager::CurrentSkin() {
    engine::Prefs* p = Store();
    return p ? p->GetInt(SaveCurrentSkinName, 0) : 0;
}

void BrawnManager::SetCurrentSkin(int skinId) { WriteInt(std::string(SaveCurrentSkinName), skinId); }
