/*
 * Destroys an object of the zombies layer that enters the trigger and reports the defeat to the
 * battle core; one already destroyed is ignored, so it does not report a second time.
 */
#include "battle/EndGame.h"

#include "battle/GameScene.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/physics2d/Collider2D.h"
#include "lane/GameLayers.h"

ENGINE_REGISTER_COMPONENT(EndGame)

void EndGame::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::Object& o = other.gameObject();
    if (o.layer != GameLayers::Of(engine()).zombies || o.IsDestroyed()) return;
    engine().Destroy(&o);
    engine::Log("游戏失败");
    if (GameScene* core = GameScene::Instance(engine())) core->ReportDefeat();
    else engine::LogWarning("EndGame: there is no battle to lose");
}
