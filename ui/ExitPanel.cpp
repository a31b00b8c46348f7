/*
 * Wires the exit confirmation to the channel: showing the panel asks the channel's quit prompt,
 * which is given one callback to pop the panel in and one to quit, and the yes button ends in the
 * same Exit.
 */
#include "ui/ExitPanel.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "services/BKMusic.h"
#include "services/ChannelService.h"
#include "panelkit/UIManager.h"

ENGINE_REGISTER_COMPONENT(ExitPanel)

void ExitPanel::Fields(engine::FieldVisitor& v) {
    BasePanel::Fields(v);
    v("noBtn", noBtn)("yesBtn", yesBtn);
}

void ExitPanel::Init() {
    engine::Engine& e = engine();
    if (noBtn)
        noBtn->onClick.AddListener([&e] {
            UIManager::HidePanel<ExitPanel>(e);
            BKMusic::Play(e, "Sounds/Button");
        });
    if (yesBtn)
        yesBtn->onClick.AddListener([&e] {
            BKMusic::Play(e, "Sounds/Button");
            Exit(e);
        });
}

void ExitPanel::ShowPanel() {
    engine::Engine* e = &engine();
    engine::ObjRef self(&gameObject());
    ChannelService::Of(*e).QuitPrompt(
        [this, self, e] {
            // If the panel is gone when the prompt answers, self is empty and this must not be
            // used; the exit callback needs only the engine.
            if (!self) return;
            ChannelService::Of(*e).ShowAdPoint(ChannelService::AdPoint::Common);
            BasePanel::ShowPanel();
        },
        [e] { Exit(*e); });
}

void ExitPanel::Exit(engine::Engine& engine) {
    UIManager::HidePanel<ExitPanel>(engine);
    ChannelService::Of(engine).Quit();
}
