/*
 * Shows the defeat screen with its sound and ad point, and offers the next level for a rewarded
 * video. Init binds only the skip button and leaves restart and home to LeaveBattlePanel. Next
 * asks for the video, and a watched one advances tempLevelId and loads "LoadScene".
 */
#include "ui/LostPanel.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "services/BKMusic.h"
#include "services/ChannelService.h"
#include "ui/LevelTicket.h"
#include "panelkit/LanguageState.h"

ENGINE_REGISTER_COMPONENT(LostPanel)

void LostPanel::Fields(engine::FieldVisitor& v) {
    v("nextBtn", nextBtn);
    LeaveBattlePanel::Fields(v);
}

void LostPanel::Init() {
    Bind(nextBtn.get(), [this] { Next(); });
    LeaveBattlePanel::Init();
}

void LostPanel::ShowPanel() {
    BasePanel::ShowPanel();
    BKMusic::Play(engine(), "Sounds/Lost");
    engine::Log("LostPanel shown");
    ChannelService& service = ChannelService::Of(engine());
    service.ShowAdPoint(ChannelService::AdPoint::Defeat);
    service.ReqOperate(4);
}

void LostPanel::HidePanel(std::function<void()> cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    ChannelService::Of(engine()).ShowAdPoint(ChannelService::AdPoint::InGame);
}

void LostPanel::Next() {
    engine().timeScale = 1;
    engine::Engine* e = &engine();
    engine::ObjRef self(&gameObject());
    ChannelService& service = ChannelService::Of(*e);
    // The handler holds the engine and an object reference instead of `this`, because the answer
    // can outlive the panel.
    service.ShowVideo("Next", [e, self](bool watched) {
        // The player may have left meanwhile; a skip then leads nowhere.
        if (!self) return;
        if (!watched) {
            ChannelService::Of(*e).ShowAlert(PickText(*e, "进入下一关失败!", "Failed to next level!"));
            return;
        }
        // Advance must come before the load, which plays whatever tempLevelId holds: after losing
        // level 3 it is 4. LevelTicket::Pay is not called on this path.
        LevelTicket::Advance(*e);
        e->LoadScene("LoadScene");
    });
    // Outside the answer, so it is reported whether or not the video is watched.
    service.ShowAdPoint(ChannelService::AdPoint::InGame);
}
