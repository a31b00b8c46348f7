#pragma once
#include <functional>

#include "engine/Component.h"

// Base of every panel: bound once before its first frame (Init), shown and hidden by UIManager.
// This first version shows and hides at once; the pop-in and slide-out come with the panel framework.
class BasePanel : public engine::Component {
public:
    virtual void Init() {}
    virtual void ShowPanel();
    // Hides the panel, then runs `cellBack` (UIManager destroys the panel there).
    virtual void HidePanel(std::function<void()> cellBack);

    void Start() override { Init(); }
};
