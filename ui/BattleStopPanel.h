#pragma once
#include <string>

#include "engine/Object.h"
#include "engine/Refs.h"
#include "ui/framework/BasePanel.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// What the victory, defeat and pause panels share until they get their full choices: while shown the
// battle stands still (time scale 0), and a button plays the level again from its start with the
// same plants and skills.
class BattleStopPanel : public BasePanel {
public:
    engine::CompRef<engine::Text> title;
    engine::CompRef<engine::Button> restartBtn;
    engine::CompRef<engine::Text> restartLabel;

    void Init() override;
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;
    void Restart();

    void Fields(engine::FieldVisitor& v) override;

protected:
    // The title in Chinese and in English.
    virtual std::string TitleText(bool chinese) const = 0;
    // Picks the text for the game's language.
    std::string Pick(const char* chinese, const char* english) const;
};
