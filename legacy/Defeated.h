#pragma once
#include "legacy/GoldDialog.h"

// The older battle's defeat dialog: the battle's gold counted into the shown total, which it does not store; a replay, the menu or going on watching.
class Defeated final : public GoldDialog {
public:
    ENGINE_COMPONENT_TYPE(Defeated)

    void ContinueClick();
    void OnMessage(std::string_view name, int arg) override;
};
