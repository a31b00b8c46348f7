#pragma once
#include <vector>

#include "engine/Refs.h"
#include "ui/LoadingScene.h"

// Starter of "LoadScene": the loading screen before a battle, which then loads "GameScene".
class LoadScene : public LoadingScene {
public:
    ENGINE_COMPONENT_TYPE(LoadScene)

    // The battle's boards by skin id, as its board takes them: the one in use is named to the window
    // as the loading starts, so that the battle's first frame finds it ready.
    std::vector<engine::SpriteRef> boards;

    void Start() override;
    void Fields(engine::FieldVisitor& v) override;

protected:
    void Loaded() override;
};
