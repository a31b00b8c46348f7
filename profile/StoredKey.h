#pragma once
#include <string>
#include <string_view>

#include "engine/Prefs.h"

// Who writes a stored key (the reader is named in the table's comments where it differs).
enum class KeyOwner { Profile, HomePanel, CheckIn, ItemShop, SkinShop, Audio, OlderFlow };

// One stored setting of the game: its key, its type, the value it reads as when absent and who writes
// it. A family of keys (one per skill item, per skin, per check-in day) is its prefix followed by the
// index in decimal, "RunItemSkill3"; `family` is the number of indices the game uses, or kOpen when the
// content decides.
struct StoredKey {
    std::string_view name;
    engine::PrefType type = engine::PrefType::Int;
    KeyOwner owner = KeyOwner::Profile;
    int intDefault = 0;
    float floatDefault = 0;
    std::string_view textDefault = {};
    int family = kSingle;
    // The name the simulator's state dump gives the value, "group/name" for one inside a group; empty
    // when it is not dumped.
    std::string_view stateName = {};

    static constexpr int kSingle = -1;
    static constexpr int kOpen = 0;

    bool IsFamily() const { return family != kSingle; }
    // The key itself, or the key of member `index` of a family.
    std::string Key(int index = -1) const;

    int ReadInt(engine::Prefs& prefs, int index = -1) const;
    float ReadFloat(engine::Prefs& prefs, int index = -1) const;
    std::string ReadString(engine::Prefs& prefs, int index = -1) const;
    // Each write is flushed at once: a crash loses at most the change in progress.
    void WriteInt(engine::Prefs& prefs, int value, int index = -1) const;
    void WriteFloat(engine::Prefs& prefs, float value, int index = -1) const;
    void WriteString(engine::Prefs& prefs, std::string_view value, int index = -1) const;
};
