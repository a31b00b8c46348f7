/*
 * Restarts the current level through a routine that outlives the battle scene. Begin copies the
 * chosen plants and skills onto a separate object, and ReplayIE then hides the panels, loads the
 * scene and starts the battle from those copies. The object's presence also marks a replay as
 * under way.
 */
#include "ui/BattleReplay.h"

#include "battle/GamePanel.h"
#include "battle/GameScene.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "ui/LostPanel.h"
#include "ui/PausePanel.h"
#include "ui/WinPanel.h"
#include "ui/framework/UIManager.h"

ENGINE_REGISTER_COMPONENT(BattleReplay)

namespace {
constexpr const char* kObjectName = "BattleReplay";
}

void BattleReplay::Fields(engine::FieldVisitor& v) { v("plants", plants)("skills", skills); }

void BattleReplay::Begin(engine::Engine& engine) {
    // A second press while the panels slide out would load the scene twice.
    if (engine.Find(kObjectName)) return;
    engine::Object* o = engine.CreateObject(kObjectName);
    // The routine runs on this object, so it must survive the scene load to reach StartGame.
    engine.DontDestroyOnLoad(o);
    auto* replay = o->AddComponent<BattleReplay>();
    if (GameScene* scene = GameScene::Instance(engine)) {
        replay->plants = scene->listPlantSelected;
        replay->skills = scene->listMagicSeleted;
    }
    replay->StartRoutine(replay->ReplayIE());
}

engine::Routine BattleReplay::ReplayIE() {
    engine::Log("replay: the level starts again");
    UIManager::HidePanel<WinPanel>(engine());
    UIManager::HidePanel<LostPanel>(engine());
    UIManager::HidePanel<PausePanel>(engine());
    // Hiding a panel that is not open is part of the normal path here, as a replay can start from
    // any of the three result or pause panels.
    UIManager::HidePanel<GamePanel>(engine());
    // The new battle asks for a fresh HUD: the old one must be gone by then.
    co_await engine::WaitRealtime(BasePanel::kHideTime + 0.05f);
    engine().LoadScene("GameScene");
    co_await engine::NextFrame();
    if (GameScene* scene = GameScene::Instance(engine())) scene->StartGame(plants, skills);
    else engine::Log("replay: the battle scene did not load");
    // Removing the object also lets a later Begin pass its check by name.
    engine().Destroy(&gameObject());
}
