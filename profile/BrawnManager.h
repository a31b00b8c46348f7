#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "profile/StoredKeys.h"

namespace engine {
class Engine;
class Prefs;
struct DateTime;
}  // namespace engine

// The player profile: coins, energy ("brawns"), unlocked levels, the starter pack and the profile's
// audio values, each a stored setting. One per engine, made at first use and kept for its life. Coins,
// energy and levels are read once (a cache holding its not-loaded marker reads the store) and every
// change is written through and flushed at once. Every count stays within 0..StoredCount::kCeiling.
class BrawnManager {
public:
    explicit BrawnManager(engine::Engine& engine) : engine_(engine) {}
    // The profile of the game `engine` runs.
    static BrawnManager& Instance(engine::Engine& engine);

    // Highest level id; level ids run 1..MaxLevel, and moving on from the last wraps to 1.
    static constexpr int MaxLevel = 10;
    // Prefix of the per-item skill count keys: item 3 counts under "RunItemSkill3".
    static constexpr std::string_view SaveSkillItemName = StoredKeys::kSkillItem.name;
    static std::string SkillItemKey(int itemId) { return StoredKeys::kSkillItem.Key(itemId); }

    int coins = 0;  // 0: not loaded yet
    std::string CoinsPPName{StoredKeys::kCoins.name};
    int brawns = -1;  // -1: not loaded yet
    std::string BrawnsPPName{StoredKeys::kBrawns.name};
    int BrawnsMax = 10;    // the time refill's ceiling
    int BrawnsTime = 300;  // seconds per refilled point
    int64_t nextGetBrawnsTime = 0;  // seconds since the stamp, while no refill was due (kept, not read)
    std::string getBrawnsTime;      // empty: not loaded yet
    std::string BrawnsTimePPName{StoredKeys::kBrawnsTime.name};
    float musicValue = 1;
    std::string MusicPPName{StoredKeys::kProfileMusic.name};
    float soundValue = 1;
    std::string SoundPPName{StoredKeys::kProfileSound.name};
    int tempLevelId = 1;  // the level (1-based) the next battle plays; memory only
    std::string levelSaveName{StoredKeys::kLevels.name};
    int levels = 1;  // 1: not loaded yet
    std::string SavePackGetState{StoredKeys::kPackGetState.name};
    int packGetState = 0;

    int Coins();
    void Coins(int value);
    void AddCoins(int coinsNum);
    void DelCoins(int coinsNum);  // stops at 0: callers check the balance first

    int Brawns();
    void Brawns(int value);
    // Adds what fits up to BrawnsMax; nothing when energy is there already.
    void AddBrawnByTime(int brawnNum);
    void AddBrawns(int brawnNum);  // rewards: past BrawnsMax, up to StoredCount::kCeiling

    // The last refill's local time as stored text (ISO 8601); the current time when none is stored.
    std::string GetBrawnsTime();
    void GetBrawnsTime(const std::string& value);

    float MusicValue();
    void MusicValue(float value);
    void ChangeMusicValue(int value);
    float SoundValue();
    void SoundValue(float value);
    void ChangeSoundValue(int value);

    int Levels();
    void Levels(int value);
    void NextLevel();
    void ToMaxLevel();

    int PackGetState();
    void PackGetState(int value);
    void GetPack();
    bool IsGetPack();

    // First run (the home panel, when it starts): seeds energy, the refill stamp and one unlocked level
    // once, marked by "FirstTestValue".
    void SeedFirstRun();
    // The time refill, run every frame while the home screen is up: more than BrawnsTime seconds since
    // the stamp add the whole periods (as many as fit within BrawnsMax) and restart the stamp; a stamp
    // later than now (the clock set back) restarts it too. Returns the seconds elapsed since the stamp
    // as it was (0 for one from the future), for the home panel's clock.
    int64_t RefillByTime();
    // The local time now.
    engine::DateTime Now() const;

    // The owned count of a skill item ("RunItemSkill" + id).
    int SkillCount(int itemId);
    void SetSkillCount(int itemId, int count);

    static constexpr std::string_view kFirstRunKey = StoredKeys::kFirstRun.name;

    // Skin states, stored under "ZodAvItemSkin" + skin id: 0 not owned, 1 owned, 2 in use.
    static constexpr std::string_view SaveSkinName = StoredKeys::kSkin.name;
    // The id of the skin in use; the battle draws that skin's board.
    static constexpr std::string_view SaveCurrentSkinName = StoredKeys::kCurrentSkin.name;
    static constexpr int kSkinNotOwned = 0, kSkinOwned = 1, kSkinInUse = 2;
    static std::string SkinKey(int skinId) { return StoredKeys::kSkin.Key(skinId); }
    int SkinState(int skinId);
    void SetSkinState(int skinId, int state);
    // The skin in use; 0 (the default skin) when none was ever chosen.
    int CurrentSkin();
    void SetCurrentSkin(int skinId);

private:
    engine::Prefs* Store() const;
    void WriteInt(const std::string& key, int value);
    engine::Engine& engine_;
};
