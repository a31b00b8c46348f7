#pragma once
#include <functional>

#include "ui/LoadingPanel.h"

// The loading screen between the home and a battle: the channel's loading picture (or black), a
// loading bar, then what the loading scene asked for.
class LoadPanel : public LoadingPanel {
public:
    ENGINE_COMPONENT_TYPE(LoadPanel)
    static constexpr const char* kPanelName = "LoadPanel";

    // Shows at once, without the pop-in, the bar empty and the background black.
    void ShowPanel() override;
    // Asks for custom image slot 2 and loads; at the end `action` runs and the panel slides out.
    void GoMain(std::function<void()> action);
};
