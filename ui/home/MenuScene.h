#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"

// Starter of "MainScene", the home: the home panel, the channel's home operation half a second later,
// and the language table written into the stored settings.
class MenuScene : public engine::Component {
public:
    ENGINE_COMPONENT_TYPE(MenuScene)
    static constexpr const char* kMainPanel = "MainPanel";
    static constexpr int kHomeOperation = 1;

    void Start() override;

private:
    engine::Routine OperateIE();
};
