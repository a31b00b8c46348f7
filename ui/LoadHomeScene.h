#pragma once
#include "ui/LoadingScene.h"

// Starter of "LoadHomeScene": the loading screen on the way home, which then loads "MainScene".
class LoadHomeScene : public LoadingScene {
public:
    ENGINE_COMPONENT_TYPE(LoadHomeScene)

protected:
    void Loaded() override;
};
