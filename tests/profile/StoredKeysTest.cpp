/*
 * Tests the table of prefs keys, where an entry is either a single key or a family whose members
 * add a number to its name. Find maps a full key name back to its entry, and a family's reads and
 * writes build the member key from an index.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/MemoryPrefs.h"
#include "profile/StoredKeys.h"

namespace {

TEST(StoredKeys, EveryKeyIsListedOnceAndNoFamilyCoversAnotherKey) {
    std::set<std::string_view> names;
    for (const StoredKey* key : StoredKeys::All()) {
        EXPECT_TRUE(names.insert(key->name).second) << key->name;
        // A single key that reads as a member of a family would be found as the family.
        if (!key->IsFamily()) {
            EXPECT_EQ(StoredKeys::Find(key->name), key) << key->name;
        }
    }
}

// The entry is compared by address; null means that no entry may match.
struct FindCase {
    const char* key;
    const StoredKey* entry;
};

// RunItemSkill12 belongs to its family, but the bare name and RunItemSkill3a do not; a single key
// takes no suffix, and case counts.
TEST(StoredKeys, FindsSingleKeysAndFamilyMembersByTheirWholeName) {
    const FindCase cases[] = {
        {"TestCoins", &StoredKeys::kCoins},          {"RunItemSkill3", &StoredKeys::kSkillItem},
        {"RunItemSkill12", &StoredKeys::kSkillItem}, {"CheckInRecord6", &StoredKeys::kCheckInRecord},
        {"MusicValue", &StoredKeys::kMusicValue},    {"GameMusicValue", &StoredKeys::kProfileMusic},
        {"ZodAvItemSkin0", &StoredKeys::kSkin},      {"CurrentZodAvSkinNum", &StoredKeys::kCurrentSkin},
        {"RunItemSkill", nullptr},                   {"RunItemSkill3a", nullptr},
        {"TestCoins1", nullptr},                     {"checkday", nullptr},
    };
    for (const FindCase& c : cases) EXPECT_EQ(StoredKeys::Find(c.key), c.entry) << c.key;
}

TEST(StoredKeys, AbsentKeysReadAsTheirDefaultsAndWritesLandUnderTheMemberKey) {
    engine::MemoryPrefs prefs;
    EXPECT_EQ(StoredKeys::kMusicValue.ReadFloat(prefs), 1.0f);
    EXPECT_EQ(StoredKeys::kProfileMusic.ReadFloat(prefs), 0.0f);
    EXPECT_EQ(StoredKeys::kPlayerGold.ReadInt(prefs), 1000);
    EXPECT_EQ(StoredKeys::kCheckDay.ReadString(prefs), "");
    // The value comes before the index: this stores 2 under CheckInRecord4.
    StoredKeys::kCheckInRecord.WriteInt(prefs, 2, 4);
    EXPECT_EQ(prefs.GetInt("CheckInRecord4"), 2);
    EXPECT_EQ(StoredKeys::kCheckInRecord.ReadInt(prefs, 4), 2);
    EXPECT_FALSE(prefs.HasKey("CheckInRecord"));
}

}  // namespace
