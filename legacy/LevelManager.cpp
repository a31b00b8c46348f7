/*
 * Opens the level buttons the player has reached and turns a press into a stored level index and a
 * scene load. Awake claims the engine-wide live slot and OnDestroy gives it back, while Start does
 * the work from the catalogue, the stored progress and the button list.
 */
#include "legacy/LevelManager.h"

#include <algorithm>

#include "data/Catalogues.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "legacy/LevelItem.h"
#include "legacy/OlderProfile.h"
#include "legacy/SoundManager.h"

ENGINE_REGISTER_COMPONENT(LevelManager)

namespace {
struct LiveLevels {
    LevelManager* levels = nullptr;
};
}  // namespace

LevelManager* LevelManager::instance(engine::Engine& engine) { return engine.Context<LiveLevels>().levels; }

void LevelManager::Fields(engine::FieldVisitor& v) {
    v("levelList", levelList)("maxLevel", maxLevel)("unlockLevel", unlockLevel)("curLevel", curLevel)("backBtn",
                                                                                                      backBtn);
}

void LevelManager::Awake() {
    LevelManager*& live = engine().Context<LiveLevels>().levels;
    // A second list still runs its start-up on its way out.
    if (live && live != this) engine().Destroy(&gameObject());
    else live = this;
}

void LevelManager::OnDestroy() {
    // A duplicate being destroyed must not clear the slot, which still belongs to the first list.
    LevelManager*& live = engine().Context<LiveLevels>().levels;
    if (live == this) live = nullptr;
}

void LevelManager::Start() {
    if (Catalogues* catalogues = Catalogues::Shared(engine())) _dataLevel = &catalogues->levels;
    maxLevel = _dataLevel ? static_cast<int>(_dataLevel->levels.size()) : 0;
    unlockLevel = OlderProfile::UnlockLevel(engine(), 1);
    // The stored value is a count, not an index. With 20 catalogue levels, 12 buttons and a stored
    // 3, open is 3, so indices 0 to 2 open. Without a catalogue maxLevel is 0 and nothing opens.
    int open = std::min({maxLevel, static_cast<int>(levelList.size()), unlockLevel});
    for (int a = 0; a < open; ++a) {
        engine::Object* button = levelList[static_cast<size_t>(a)].get();
        auto* item = button ? button->GetComponent<LevelItem>() : nullptr;
        if (!item) continue;
        item->InitItem(a);
        item->SetUnlock();
        if (auto* b = button->GetComponent<engine::Button>())
            b->onClick.AddListener([this, a] {
                SoundManager::Play(engine(), SoundManager::kPress);
                ItemClick(a);
            });
    }
    // Only the live list listens to the back button, so a duplicate in its last start-up adds no
    // second handler to it.
    if (instance(engine()) == this && backBtn)
        backBtn->onClick.AddListener([this] {
            SoundManager::Play(engine(), SoundManager::kPress);
            BackMenu();
        });
}

void LevelManager::ItemClick(int id) {
    curLevel = id;
    // Stored before the load, so the index is in place when the battle scene starts.
    OlderProfile::SetSelectedLevel(engine(), id);
    engine().LoadScene(kBattleScene);
}

void LevelManager::BackMenu() { engine().LoadScene("Menu"); }
