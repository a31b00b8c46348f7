#pragma once
#include <vector>

#include "engine/Object.h"
#include "panelkit/BasePanel.h"

namespace engine {
class Button;
}

// The level select: the ten levels on pages of buttons, the unlocked ones playable for one energy
// point, the rest behind a lock that a rewarded video lifts from all of them at once.
class LevelPanel : public BasePanel {
  public:
    ENGINE_COMPONENT_TYPE(LevelPanel)
    static constexpr const char* kPanelName = "LevelPanel";

    std::vector<engine::ObjRef> levelButtons;  // button i plays level i + 1; its child 1 is its lock mark
    std::vector<engine::ObjRef> pages;         // exactly one is active
    engine::CompRef<engine::Button> CloseBtn;
    engine::CompRef<engine::Button> unLockBtn;  // every level, for a rewarded video
    engine::CompRef<engine::Button> prevBtn;
    engine::CompRef<engine::Button> nextBtn;
    int pageIndex = 0;

    void Init() override;
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;

    void LockLevels();
    void SetUnLockingStatus();
    void GetClickLevelID(int levelID);
    // A press on the lock mark of a level not unlocked yet: a short alert says so.
    void ShowLocked(int levelID);
    void UnLocked();
    void PagePrev();
    void PageNext();

    void Fields(engine::FieldVisitor& v) override;

  private:
    void ShowPage();
};
