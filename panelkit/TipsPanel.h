#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Refs.h"
#include "panelkit/BasePanel.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// The reward tip: what the player is about to receive (a picture and its name) and a button to take it.
class TipsPanel : public BasePanel {
public:
    // Opened over whatever screen is up, it stays until it is closed.
    Traits PanelTraits() const override { return {.closesOnBack = true, .keptAcrossLoads = true}; }
    ENGINE_COMPONENT_TYPE(TipsPanel)
    static constexpr const char* kPanelName = "TipsPanel";

    engine::CompRef<engine::Image> image;
    engine::CompRef<engine::Text> countText;
    engine::CompRef<engine::Button> getBtn;
    std::vector<engine::SpriteRef> sprites;  // the reward pictures callers may choose from
    std::function<void()> GetAction;         // grants the reward

    // The reward's name and picture, and what taking it does.
    void UpdateContext(const std::string& name, const engine::SpriteRef& icon, std::function<void()> cellBack);
    // The get button: grants, closes the tip and clicks.
    void Get();

    void Init() override;
    void ShowPanel() override;
    void Fields(engine::FieldVisitor& v) override;
};
