#pragma once
#include "ui/framework/BasePanel.h"
#include "ui/framework/PanelNames.h"

// The victory panel. This first version says that it is shown; the next-level choices come with it later.
class WinPanel : public BasePanel {
public:
    ENGINE_COMPONENT_TYPE(WinPanel)
    static constexpr const char* kPanelName = PanelNames::kWinPanel;
    void ShowPanel() override;
};
