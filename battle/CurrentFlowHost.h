#pragma once
#include "battle/BattleHost.h"

// The current flow around the battle: the level chosen in the profile, the selection panel and its
// hint, the 12 s opening with the HUD, the HUD's sun counter, the win and lose panels.
class CurrentFlowHost : public BattleHost {
public:
    ENGINE_COMPONENT_TYPE(CurrentFlowHost)

    int LevelToPlay() override;
    void OpenSelection() override;
    void FirstFrame(bool started) override;
    engine::Routine Opening() override;
    void ShowSun(int sunNumber, int change) override;
    void Victory() override;
    void Defeat() override;

private:
    engine::Routine ShowAd();
};
