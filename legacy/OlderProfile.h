#pragma once

namespace engine {
class Engine;
}

// The older flow's own stored keys, read and written straight through to the stored settings: gold,
// shop stock, the chosen and unlocked levels and the two audio switches. Readers name the default they
// expect, since the older screens disagree on it (the home refresh shows 10000 for a missing gold key).
class OlderProfile {
  public:
    static int Gold(engine::Engine& engine, int fallback);
    static void SetGold(engine::Engine& engine, int gold);
    static int Stock(engine::Engine& engine, int item, int fallback);
    static void SetStock(engine::Engine& engine, int item, int stock);
    static int Owned(engine::Engine& engine, int item);
    static void SetOwned(engine::Engine& engine, int item, int owned);
    static int UnlockLevel(engine::Engine& engine, int fallback);
    static void SetSelectedLevel(engine::Engine& engine, int index);
    static bool MusicOn(engine::Engine& engine);
    static bool SoundOn(engine::Engine& engine);
    static void SetMusic(engine::Engine& engine, bool on);
    static void SetSound(engine::Engine& engine, bool on);
};
