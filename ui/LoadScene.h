#pragma once
#include <vector>

#include "engine/Math.h"
#include "engine/Refs.h"
#include "panelkit/BasePanel.h"
#include "ui/LoadingScene.h"

// Starter of "LoadScene": the loading screen before a battle, which then loads "GameScene".
class LoadScene : public LoadingScene {
public:
    ENGINE_COMPONENT_TYPE(LoadScene)

    // The battle's boards by skin id, as its board takes them: the one in use is named to the window
    // as the loading starts, so that the battle's first frame finds it ready.
    std::vector<engine::SpriteRef> boards;
    // The selection's pictures, named as the loading starts so that the battle's first frame finds
    // them ready: each plant's and each shop item's icon from the catalogues at the view pixels its
    // entry shows it over, the first plant's in the detail, and the selection's other pictures.
    engine::Vec2 plantIconSize, itemIconSize, plantPreviewSize;
    std::vector<BasePanel::NextArt> nextArt;

    void Start() override;
    void Fields(engine::FieldVisitor& v) override;

protected:
    void Loaded() override;
};
