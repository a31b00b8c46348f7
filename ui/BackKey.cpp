#include "ui/BackKey.h"

#include <string_view>

#include "battle/GamePanel.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "ui/RewardBreak.h"
#include "panelkit/BasePanel.h"
#include "panelkit/UIManager.h"

namespace {

// The panel drawn on top that is open: active, not on its way out.
BasePanel* TopPanel(engine::Engine& engine) {
    engine::Object* canvas = engine.Find(UIManager::kCanvasName);
    if (!canvas) return nullptr;
    const auto& children = canvas->transform.children();
    // Later children are drawn over earlier ones, so the search runs backwards and its first match
    // is the topmost.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        engine::Object& o = (*it)->object();
        if (o.IsDestroyed() || !o.activeSelf()) continue;
        for (auto& c : o.components())
            if (auto* p = dynamic_cast<BasePanel*>(c.get()); p && !p->hideCellBack) return p;
    }
    return nullptr;
}

}  // namespace

BackKey::Result BackKey::Press(engine::Engine& engine) {
    BasePanel* top = TopPanel(engine);
    if (!top) return Result::Nothing;
    std::string_view name = top->TypeName();
    if (auto* hud = dynamic_cast<GamePanel*>(top)) {
        // The same path as a click on the pause button, with its checks.
        return hud->pauseBtn && hud->pauseBtn->Click() ? Result::Paused : Result::Nothing;
    }
    if (!top->PanelTraits().closesOnBack) return Result::Nothing;
    if (auto* reward = dynamic_cast<RewardBreak*>(top)) {
        reward->Close();  // closed early: no reward
        return Result::Closed;
    }
    UIManager::HidePanel(engine, name);
    return Result::Closed;
}
