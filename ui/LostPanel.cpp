#include "ui/LostPanel.h"

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"

ENGINE_REGISTER_COMPONENT(LostPanel)

void LostPanel::ShowPanel() {
    BasePanel::ShowPanel();
    engine::Log("LostPanel shown");
}
