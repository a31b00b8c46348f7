#pragma once
#include "engine/Component.h"

// Starter of a scene that only offers one reward panel (FDScene, FDYScene).
class RewardScene : public engine::Component {
public:
    void Start() override;

protected:
    virtual const char* PanelName() const = 0;
};
