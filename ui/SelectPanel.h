#pragma once
#include "ui/framework/BasePanel.h"
#include "ui/framework/PanelNames.h"

// The plant and skill choice before a battle. This first version only says that it is up: the battle
// is started through GameScene::StartGame (by the simulator, or the window's start key).
class SelectPanel : public BasePanel {
public:
    ENGINE_COMPONENT_TYPE(SelectPanel)
    static constexpr const char* kPanelName = PanelNames::kSelectPanel;
    void ShowPanel() override;
};
