#pragma once
#include "ui/shop/FDPanel.h"
#include "ui/RewardScene.h"

// Starter of "FDScene": the free-coins offer.
class FDScene : public RewardScene {
public:
    ENGINE_COMPONENT_TYPE(FDScene)

protected:
    const char* PanelName() const override { return FDPanel::kPanelName; }
};
