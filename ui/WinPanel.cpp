#include "ui/WinPanel.h"

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "services/BKMusic.h"

ENGINE_REGISTER_COMPONENT(WinPanel)

void WinPanel::ShowPanel() {
    BattleStopPanel::ShowPanel();
    BKMusic::Play(engine(), "Sounds/Win");
    engine::Log("WinPanel shown");
}
