#pragma once
#include "legacy/GoldDialog.h"

// The older battle's victory dialog: counts the battle's gold into the player's total, stores the
// total once the count is over and only then answers its buttons (menu, replay, next level).
class Victory final : public GoldDialog {
public:
    ENGINE_COMPONENT_TYPE(Victory)

    void NextClick();
    void OnMessage(std::string_view name, int arg) override;

protected:
    void Counted() override;
    bool Accepts() const override { return hasClick; }
};
