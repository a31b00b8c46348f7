#include "ui/LoadScene.h"

#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/render/ArtAhead.h"
#include "battle/BoardSkin.h"
#include "profile/BrawnManager.h"

ENGINE_REGISTER_COMPONENT(LoadScene)

void LoadScene::Fields(engine::FieldVisitor& v) { v("boards", boards); }

void LoadScene::Start() {
    if (const engine::SpriteRef* board = BoardSkin::Current(engine(), boards)) engine::ArtAhead::Of(engine()).NameWorld(board->path);
    LoadingScene::Start();
}

void LoadScene::Loaded() {
    engine::Log("关卡:" + std::to_string(BrawnManager::Instance(engine()).tempLevelId));
    engine().LoadScene("GameScene");
}
