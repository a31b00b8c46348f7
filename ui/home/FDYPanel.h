#pragma once
#include "ui/RewardOfferPanel.h"

// Free energy: 10 points for a rewarded video (tag "Brawns"), beyond the time refill's ceiling.
class FDYPanel : public RewardOfferPanel {
public:
    ENGINE_COMPONENT_TYPE(FDYPanel)
    static constexpr const char* kPanelName = "FDYPanel";
    FDYPanel() {
        videoTag = "Brawns";
        amount = 10;
    }

protected:
    Granter Grant() const override;
};
