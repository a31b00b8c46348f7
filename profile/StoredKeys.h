#pragma once
#include <span>
#include <string_view>

#include "profile/StoredKey.h"

// Every key the game keeps in the stored settings, with its type, default and owner: the one list that
// the profile, the panels, the audio player and the simulator's dump read. The language table's keys
// are not here: the language asset names them.
namespace StoredKeys {
using engine::PrefType;

// The profile (BrawnManager).
inline constexpr StoredKey kCoins{.name = "TestCoins", .stateName = "coins"};
inline constexpr StoredKey kBrawns{.name = "TestBrawns", .stateName = "brawns"};  // the first run stores 10
// Local time of the last energy refill; absent reads as now.
inline constexpr StoredKey kBrawnsTime{.name = "TestBrawnsTime", .type = PrefType::String};
inline constexpr StoredKey kLevels{.name = "TestLevels", .stateName = "levels"};  // the first run stores 1
inline constexpr StoredKey kPackGetState{.name = "TestPackGetState", .stateName = "packTaken"};  // 1 once the starter pack was taken
// The profile's own audio values, which nothing in the game reads.
inline constexpr StoredKey kProfileMusic{.name = "GameMusicValue", .type = PrefType::Float};
inline constexpr StoredKey kProfileSound{.name = "GameSoundValue", .type = PrefType::Float};

// The home panel: 1 once the profile was seeded.
inline constexpr StoredKey kFirstRun{.name = "FirstTestValue", .owner = KeyOwner::HomePanel};

// Owned count of each skill item, by item id: bought in the shop, used up in battle.
inline constexpr StoredKey kSkillItem{.name = "RunItemSkill", .owner = KeyOwner::ItemShop, .family = StoredKey::kOpen,
                                      .stateName = "skills"};
// State of each skin, by skin id: 0 not owned, 1 owned, 2 in use.
inline constexpr StoredKey kSkin{.name = "ZodAvItemSkin", .owner = KeyOwner::SkinShop, .family = StoredKey::kOpen,
                                 .stateName = "skins"};
// The skin in use; the battle draws its board. Absent: the default skin, 0.
inline constexpr StoredKey kCurrentSkin{.name = "CurrentZodAvSkinNum", .owner = KeyOwner::SkinShop,
                                        .stateName = "currentSkin"};

// The audio player's volumes, 0..1.
inline constexpr StoredKey kMusicValue{.name = "MusicValue", .type = PrefType::Float, .owner = KeyOwner::Audio,
                                       .floatDefault = 1};
inline constexpr StoredKey kSoundValue{.name = "SoundValue", .type = PrefType::Float, .owner = KeyOwner::Audio,
                                       .floatDefault = 1};

// The daily check-in: the number of days signed, the short date the sheet was started, each day's state.
inline constexpr StoredKey kCheckInRecord{.name = "CheckInRecord", .owner = KeyOwner::CheckIn, .family = 7,
                                          .stateName = "checkIn/states"};
inline constexpr StoredKey kCheckDayCount{.name = "checkDayCount", .owner = KeyOwner::CheckIn,
                                          .stateName = "checkIn/checkDayCount"};
inline constexpr StoredKey kCheckDay{.name = "checkDay", .type = PrefType::String, .owner = KeyOwner::CheckIn,
                                     .stateName = "checkIn/checkDay"};

// The older scene flow: gold, the shop's stock of each item, the level index to play and the number
// unlocked, and the two audio switches (1 on).
inline constexpr StoredKey kPlayerGold{.name = "PlayerGold_", .owner = KeyOwner::OlderFlow, .intDefault = 1000,
                                       .stateName = "gold"};
inline constexpr StoredKey kShopItem{.name = "ShopItem_", .owner = KeyOwner::OlderFlow, .intDefault = 20,
                                     .family = StoredKey::kOpen, .stateName = "older/shopStock"};
inline constexpr StoredKey kSelectedLevel{.name = "Selected_Level", .owner = KeyOwner::OlderFlow,
                                          .stateName = "older/selectedLevel"};
inline constexpr StoredKey kUnlockLevel{.name = "Unlock_Level", .owner = KeyOwner::OlderFlow, .intDefault = 1,
                                        .stateName = "older/unlockLevel"};
inline constexpr StoredKey kOlderSound{.name = "SOUND_", .owner = KeyOwner::OlderFlow, .intDefault = 1,
                                       .stateName = "older/sound"};
inline constexpr StoredKey kOlderMusic{.name = "MUSIC_", .owner = KeyOwner::OlderFlow, .intDefault = 1,
                                       .stateName = "older/music"};

// All of the above, in the order the simulator's dump writes them.
std::span<const StoredKey* const> All();
// The entry whose key is `key` or whose family `key` belongs to; null for a key the game does not keep.
const StoredKey* Find(std::string_view key);
}  // namespace StoredKeys
