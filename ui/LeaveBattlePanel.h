#pragma once
#include "engine/Object.h"
#include "panelkit/BasePanel.h"

namespace engine {
class Button;
}

// What the victory, defeat and pause panels share: the way out of the battle, replaying the level for
// one energy point or going home. Leaving gives the game its normal time back first.
class LeaveBattlePanel : public BasePanel {
  public:
    engine::CompRef<engine::Button> restartBtn;
    engine::CompRef<engine::Button> homeBtn;

    void Init() override;
    // The same level again: "LoadScene" plays tempLevelId, unchanged.
    void Restart();
    void GoHome();

    void Fields(engine::FieldVisitor& v) override;

  protected:
    // Binds `button` to `action`, then the button sound.
    void Bind(engine::Button* button, std::function<void()> action);
};
