#include "ui/SelectPanel.h"

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"

ENGINE_REGISTER_COMPONENT(SelectPanel)

void SelectPanel::ShowPanel() {
    BasePanel::ShowPanel();
    engine::Log("SelectPanel shown");
}
