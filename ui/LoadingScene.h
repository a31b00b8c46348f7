#pragma once
#include "engine/Component.h"

// What the two loading scenes share: the clock at normal speed, the previous screen's panels cleared,
// the loading screen, and at its end the scene the subclass names.
class LoadingScene : public engine::Component {
public:
    void Start() override;


protected:
    // Runs when the loading screen is done.
    virtual void Loaded() = 0;
};
