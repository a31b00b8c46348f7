#include "ui/LostPanel.h"

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "services/BKMusic.h"

ENGINE_REGISTER_COMPONENT(LostPanel)

void LostPanel::ShowPanel() {
    BattleStopPanel::ShowPanel();
    BKMusic::Play(engine(), "Sounds/Lost");
    engine::Log("LostPanel shown");
}
