#pragma once
#include "ui/LoadingScene.h"

// Starter of "LoadScene": the loading screen before a battle, which then loads "GameScene".
class LoadScene : public LoadingScene {
public:
    ENGINE_COMPONENT_TYPE(LoadScene)

protected:
    void Loaded() override;
};
