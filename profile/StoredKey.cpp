/*
 * Builds an entry's settings key and reads or writes the value under it; the typed calls do not
 * check `type`, so the caller must pick the matching one.
 */
#include "profile/StoredKey.h"

std::string StoredKey::Key(int index) const {
    std::string key(name);
    // A single key ignores the index; a family asked without one gives its bare prefix.
    if (IsFamily() && index >= 0) key += std::to_string(index);
    return key;
}

int StoredKey::ReadInt(engine::Prefs& prefs, int index) const { return prefs.GetInt(Key(index), intDefault); }

float StoredKey::ReadFloat(engine::Prefs& prefs, int index) const {
    return prefs.GetFloat(Key(index), floatDefault);
}

std::string StoredKey::ReadString(engine::Prefs& prefs, int index) const {
    return prefs.GetString(Key(index), textDefault);
}

void StoredKey::WriteInt(engine::Prefs& prefs, int value, int index) const {
    prefs.SetInt(Key(index), value);
    prefs.Save();
}

void StoredKey::WriteFloat(engine::Prefs& prefs, float value, int index) const {
    prefs.SetFloat(Key(index), value);
    prefs.Save();
}

void StoredKey::WriteString(engine::Prefs& prefs, std::string_view value, int index) const {
    prefs.SetString(Key(index), value);
    prefs.Save();
}
