#pragma once
#include "ui/home/FDYPanel.h"
#include "ui/RewardScene.h"

// Starter of "FDYScene": the free-energy offer.
class FDYScene : public RewardScene {
public:
    ENGINE_COMPONENT_TYPE(FDYScene)

protected:
    const char* PanelName() const override { return FDYPanel::kPanelName; }
};
