#pragma once
#include "ui/RewardOfferPanel.h"

// Free coins: 2000 for a rewarded video (tag "Coins").
class FDPanel : public RewardOfferPanel {
public:
    ENGINE_COMPONENT_TYPE(FDPanel)
    static constexpr const char* kPanelName = "FDPanel";
    FDPanel() {
        videoTag = "Coins";
        amount = 2000;
    }

protected:
    Granter Grant() const override;
};
