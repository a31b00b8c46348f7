/*
 * Lists the known keys and matches a key string back to its entry. An entry left out of kAll is
 * invisible to both All and Find.
 */
#include "profile/StoredKeys.h"

#include <array>

namespace StoredKeys {

namespace {
constexpr std::array kAll = {
    &kCoins,     &kBrawns,       &kBrawnsTime,    &kLevels,      &kPackGetState, &kProfileMusic,
    &kProfileSound, &kFirstRun,  &kSkillItem,     &kSkin,        &kCurrentSkin,  &kMusicValue,
    &kSoundValue, &kCheckInRecord, &kCheckDayCount, &kCheckDay, &kPlayerGold, &kShopItem,
    &kSelectedLevel, &kUnlockLevel, &kOlderSound, &kOlderMusic};

// A family member's key is the prefix and nothing but digits.
bool InFamily(const StoredKey& entry, std::string_view key) {
    // The key must be longer than the prefix: "RunItemSkill3" belongs to its family,
    // "RunItemSkill" alone does not.
    if (!entry.IsFamily() || key.size() <= entry.name.size() || !key.starts_with(entry.name)) return false;
    for (char c : key.substr(entry.name.size()))
        if (c < '0' || c > '9') return false;
    return true;
}
}  // namespace

std::span<const StoredKey* const> All() { return kAll; }

const StoredKey* Find(std::string_view key) {
    // Exact names are tried first, so a single key wins over a family whose prefix it happens to
    // start with.
    for (const StoredKey* entry : All())
        if (entry->name == key && !entry->IsFamily()) return entry;
    for (const StoredKey* entry : All())
        if (InFamily(*entry, key)) return entry;
    return nullptr;
}

}  // namespace StoredKeys
