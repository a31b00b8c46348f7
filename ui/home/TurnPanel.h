#pragma once
#include "engine/Object.h"
#include "engine/tween/Tween.h"
#include "panelkit/BasePanel.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// The lucky wheel: a spin for 500 coins or five in a row for a rewarded video. The wheel turns
// clockwise for 4 s and comes to rest on the drawn segment, whose prize the reward tip then hands over.
// The arithmetic is LuckyWheel's.
class TurnPanel : public BasePanel {
  public:
    ENGINE_COMPONENT_TYPE(TurnPanel)
    static constexpr const char* kPanelName = "TurnPanel";

    engine::ObjRef turnTable;
    engine::CompRef<engine::Button> adDrawBtn;
    engine::CompRef<engine::Button> coinDrawBtn;
    engine::CompRef<engine::Button> closeBtn;
    engine::CompRef<engine::Text> price;
    int drawPrice = 500;
    engine::Tween sequence;
    int dwId = 0;
    bool Drawflag = true;  // the last spin's prize was taken
    bool isFiveDraw = false;

    void Init() override;
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;
    // One spin for coins; short of them, the free-coins panel.
    void CoinDraw();
    // Five spins for the rewarded video tagged "Draws".
    void AdDraw();
    // One spin: the buttons wait, the wheel turns and rests on the drawn segment, the tip pays it.
    void PlayDraw();

    void Fields(engine::FieldVisitor& v) override;

  private:
    void SetButtons(bool interactable);
    // The spin is over: its prize in the reward tip, whose taking frees the buttons (or spins again).
    void Landed();
    int spinsLeft_ = 0;  // of a video's series, after the one under way
};
