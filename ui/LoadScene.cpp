/*
 * Names the pictures the coming battle needs to ArtAhead while the loading screen covers the wait.
 * Start names the board in use, the catalogue icons and the extra pictures listed in nextArt, then
 * hands over to LoadingScene::Start. That runs the loading screen and calls Loaded at its end,
 * which moves on to "GameScene".
 */
#include "ui/LoadScene.h"

#include <algorithm>
#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/render/ArtAhead.h"
#include "battle/BoardSkin.h"
#include "data/Catalogues.h"
#include "profile/BrawnManager.h"

ENGINE_REGISTER_COMPONENT(LoadScene)

void LoadScene::Fields(engine::FieldVisitor& v) {
    v("boards", boards)("plantIconSize", plantIconSize)("itemIconSize", itemIconSize)("plantPreviewSize",
                                                                                         plantPreviewSize)(
        "nextArt", nextArt);
}

void LoadScene::Start() {
    engine::ArtAhead& ahead = engine::ArtAhead::Of(engine());
    // Without a current board nothing is named for it, and the loading goes on all the same.
    if (const engine::SpriteRef* board = BoardSkin::Current(engine(), boards)) ahead.NameWorld(board->path);
    if (Catalogues* catalogues = Catalogues::Shared(engine())) {
        // A size left out names nothing (a backdrop's empty size would mean the whole view).
        auto name = [&](const engine::SpriteRef& icon, engine::Vec2 size) {
            if (size.x > 0 && size.y > 0) ahead.NameBackdrop(icon.path, size);
        };
        const std::vector<DataPlants::Plant>& plants = catalogues->plants.plants;
        for (const DataPlants::Plant& p : plants) name(p.icon, plantIconSize);
        for (const DataShop::ItemShop& r : catalogues->shop.itemsShop) name(r.icon, itemIconSize);
        // The selection opens on the plant with the lowest id.
        auto first = std::min_element(plants.begin(), plants.end(),
                                      [](const DataPlants::Plant& a, const DataPlants::Plant& b) { return a.id < b.id; });
        // The end iterator means an empty plant list, which must not be dereferenced. This icon is
        // named a second time on purpose, at the larger detail's own size setting.
        if (first != plants.end()) name(first->icon, plantPreviewSize);
    }
    for (const BasePanel::NextArt& art : nextArt) ahead.NameBackdrop(art.sprite.path, art.size);
    // Last, so that the naming is done before the loading screen starts its run.
    LoadingScene::Start();
}

void LoadScene::Loaded() {
    engine::Log("关卡:" + std::to_string(BrawnManager::Instance(engine()).tempLevelId));
    engine().LoadScene("GameScene");
}
