/*
 * Maps each older setting to its stored key and passes reads and writes to the engine's settings
 * store, holding no copy in between. Without a store, reads give the caller's fallback and writes
 * are dropped.
 */
#include "legacy/OlderProfile.h"

#include "engine/Engine.h"
#include "engine/Prefs.h"
#include "profile/StoredKeys.h"

namespace {

// An index of -1 is passed for keys that hold a single value; the shop and skill keys take the
// item's id instead.
int Read(engine::Engine& engine, const StoredKey& key, int index, int fallback) {
    return engine.prefs ? engine.prefs->GetInt(key.Key(index), fallback) : fallback;
}

void Write(engine::Engine& engine, const StoredKey& key, int index, int value) {
    if (engine.prefs) key.WriteInt(*engine.prefs, value, index);
}

}  // namespace

int OlderProfile::Gold(engine::Engine& engine, int fallback) {
    return Read(engine, StoredKeys::kPlayerGold, -1, fallback);
}
void OlderProfile::SetGold(engine::Engine& engine, int gold) { Write(engine, StoredKeys::kPlayerGold, -1, gold); }

int OlderProfile::Stock(engine::Engine& engine, int item, int fallback) {
    return Read(engine, StoredKeys::kShopItem, item, fallback);
}
void OlderProfile::SetStock(engine::Engine& engine, int item, int stock) {
    Write(engine, StoredKeys::kShopItem, item, stock);
}

int OlderProfile::Owned(engine::Engine& engine, int item) { return Read(engine, StoredKeys::kSkillItem, item, 0); }
void OlderProfile::SetOwned(engine::Engine& engine, int item, int owned) {
    Write(engine, StoredKeys::kSkillItem, item, owned);
}

// The fallback is what a player with no stored progress gets; LevelManager passes 1, which opens
// just the first level.
int OlderProfile::UnlockLevel(engine::Engine& engine, int fallback) {
    return Read(engine, StoredKeys::kUnlockLevel, -1, fallback);
}
void OlderProfile::SetSelectedLevel(engine::Engine& engine, int index) {
    Write(engine, StoredKeys::kSelectedLevel, -1, index);
}

// A missing key counts as on, because the fallback is 1. Any stored value other than 1 reads as
// off.
bool OlderProfile::MusicOn(engine::Engine& engine) { return Read(engine, StoredKeys::kOlderMusic, -1, 1) == 1; }
bool OlderProfile::SoundOn(engine::Engine& engine) { return Read(engine, StoredKeys::kOlderSound, -1, 1) == 1; }
void OlderProfile::SetMusic(engine::Engine& engine, bool on) { Write(engine, StoredKeys::kOlderMusic, -1, on ? 1 : 0); }
void OlderProfile::SetSound(engine::Engine& engine, bool on) { Write(engine, StoredKeys::kOlderSound, -1, on ? 1 : 0); }
