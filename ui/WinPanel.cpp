#include "ui/WinPanel.h"

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"

ENGINE_REGISTER_COMPONENT(WinPanel)

void WinPanel::ShowPanel() {
    BasePanel::ShowPanel();
    engine::Log("WinPanel shown");
}
