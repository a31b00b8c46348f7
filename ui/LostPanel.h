#pragma once
#include "ui/framework/BasePanel.h"
#include "ui/framework/PanelNames.h"

// The defeat panel. This first version says that it is shown; replay and skip come with it later.
class LostPanel : public BasePanel {
public:
    ENGINE_COMPONENT_TYPE(LostPanel)
    static constexpr const char* kPanelName = PanelNames::kLostPanel;
    void ShowPanel() override;
};
