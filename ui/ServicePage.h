#pragma once
#include <string_view>

#include "engine/Refs.h"
#include "panelkit/BasePanel.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// A page the channel service shows over the game (the privacy policy, more games): a title, a few
// lines in the interface language and a close button.
class ServicePage : public BasePanel {
public:
    // Opened over whatever screen is up, it stays until it is closed.
    Traits PanelTraits() const override { return {.closesOnBack = true, .keptAcrossLoads = true}; }
    ENGINE_COMPONENT_TYPE(ServicePage)
    static constexpr const char* kPanelName = "ServicePage";

    engine::CompRef<engine::Text> title;
    engine::CompRef<engine::Text> body;
    engine::CompRef<engine::Button> closeBtn;
    engine::CompRef<engine::Text> closeLabel;

    // Fills the page "privacy" or "moreGames"; false for a page it does not know.
    bool Open(std::string_view page);
    static bool Knows(std::string_view page);
    void Close();

    void Init() override;
    void Fields(engine::FieldVisitor& v) override;
};
