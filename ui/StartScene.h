#pragma once
#include "engine/Component.h"

// Starter of the build's first scene, "StartScene": the game's clock at normal speed, the music, and
// the start screen.
class StartScene : public engine::Component {
public:
    ENGINE_COMPONENT_TYPE(StartScene)
    void Start() override;
};
