#pragma once
#include "engine/Object.h"
#include "ui/framework/BasePanel.h"

namespace engine {
class Button;
}

// The item shop, for now a notice that it opens soon with a close button. A purchase will refresh the
// selection's owned counts (SelectPanel::UpdateUI).
class ShopPanel : public BasePanel {
  public:
    ENGINE_COMPONENT_TYPE(ShopPanel)
    static constexpr const char* kPanelName = "ShopPanel";

    engine::CompRef<engine::Button> closeBtn;

    void Init() override;
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;

    void Fields(engine::FieldVisitor& v) override;
};
