#pragma once
#include <string>

#include "engine/Refs.h"
#include "panelkit/BasePanel.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// A short message to the player (a refusal, a hint) with an OK button that closes it. The caller picks
// the text's language.
class MsgPanel : public BasePanel {
public:
    // Opened over whatever screen is up, it stays until it is closed.
    Traits PanelTraits() const override { return {.closesOnBack = true, .keptAcrossLoads = true}; }
    ENGINE_COMPONENT_TYPE(MsgPanel)
    static constexpr const char* kPanelName = "MsgPanel";

    engine::CompRef<engine::Text> message;
    engine::CompRef<engine::Button> okBtm;

    // Shows `text` (and logs it, so a run's record says what the player was told).
    void SetMessage(const std::string& text);
    std::string Message() const;

    void Init() override;
    void ShowPanel() override;
    void Fields(engine::FieldVisitor& v) override;
};
