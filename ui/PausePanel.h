#pragma once
#include "ui/BattleStopPanel.h"
#include "ui/framework/PanelNames.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// The pause panel, opened from the HUD: the battle stands still until the player resumes it or plays
// the level again.
class PausePanel : public BattleStopPanel {
public:
    ENGINE_COMPONENT_TYPE(PausePanel)
    static constexpr const char* kPanelName = PanelNames::kPausePanel;

    engine::CompRef<engine::Button> resumeBtn;
    engine::CompRef<engine::Text> resumeLabel;

    void Init() override;
    // Hides the panel through the registry; its hide gives the battle its time back.
    void Resume();

    void Fields(engine::FieldVisitor& v) override;

protected:
    std::string TitleText(bool chinese) const override { return chinese ? "暂停" : "PAUSED"; }
};
