#pragma once
#include "ui/LoadingPanel.h"

// The start screen: the channel's start picture or the game's own, a loading bar, then the home scene.
class StartPanel : public LoadingPanel {
public:
    ENGINE_COMPONENT_TYPE(StartPanel)
    static constexpr const char* kPanelName = "StartPanel";

    // Shows at once, without the pop-in.
    void ShowPanel() override;
    // Asks for custom image slot 1 and starts the loading, which ends in "MainScene".
    void Init() override;
};
