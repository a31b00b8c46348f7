#pragma once
#include "legacy/GoldDialog.h"

// The older battle's pause dialog: the battle's gold and the total, and the way back to the battle, a replay or the menu. It stores nothing.
class Pause final : public GoldDialog {
public:
    ENGINE_COMPONENT_TYPE(Pause)

    void ContinueClick();
    void OnMessage(std::string_view name, int arg) override;
};
