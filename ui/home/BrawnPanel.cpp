/*
 * Shows the energy and adds points to it for a watched video. Init fills the text and wires the
 * two buttons; the free button starts a video request whose answer goes to the profile, the home
 * panel and the registry, and not to this object. The ad point is Common once the panel is shown
 * and goes back to Home when it hides.
 */
#include "ui/home/BrawnPanel.h"

#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "profile/BrawnManager.h"
#include "services/BKMusic.h"
#include "services/ChannelService.h"
#include "ui/home/MainPanel.h"
#include "panelkit/LanguageState.h"
#include "panelkit/UIManager.h"

ENGINE_REGISTER_COMPONENT(BrawnPanel)

void BrawnPanel::Fields(engine::FieldVisitor& v) {
    BasePanel::Fields(v);
    v("noBtn", noBtn)("freeBtn", freeBtn)("brawns", brawns);
}

void BrawnPanel::Init() {
    ChangeBrawn();
    if (noBtn)
        noBtn->onClick.AddListener([this] {
            BKMusic::Play(engine(), "Sounds/Button");
            UIManager::HidePanel<BrawnPanel>(engine());
        });
    if (freeBtn)
        freeBtn->onClick.AddListener([this] {
            FreeBrawns();
            BKMusic::Play(engine(), "Sounds/Button");
        });
}

void BrawnPanel::ChangeBrawn() {
    BrawnManager& profile = BrawnManager::Instance(engine());
    if (brawns) brawns->text = EnergyText(profile.Brawns(), profile.BrawnsMax);
}

std::string BrawnPanel::EnergyText(int energy, int max) {
    // Exactly the maximum still takes this form, so 10 of 10 reads "10/10" with no "+0" behind it;
    // 13 of 10 takes the next one and reads "10/10 +3".
    if (energy <= max) return std::to_string(energy) + "/" + std::to_string(max);
    return std::to_string(max) + "/" + std::to_string(max) + " +" + std::to_string(energy - max);
}

void BrawnPanel::FreeBrawns() {
    engine::Engine* e = &engine();
    // The answer comes on a later frame, when this panel may be gone: it speaks to the registry.
    ChannelService::Of(*e).ShowVideo("Brawns", [e](bool watched) {
        ChannelService& service = ChannelService::Of(*e);
        if (!watched) {
            service.ShowAlert(PickText(*e, "领取体力失败!", "Failed to collect energy!"));
            return;
        }
        BrawnManager::Instance(*e).AddBrawns(kReward);
        // The points are in the profile by now whether or not the home panel is up; only its text
        // needs rewriting, and only when it is there.
        if (auto* home = UIManager::Find<MainPanel>(*e)) home->ChangeBrawn();
        UIManager::HidePanel<BrawnPanel>(*e);
        service.ShowAlert(
            PickText(*e, "恭喜成功领取10体力!", "Congratulations! You got 10 energy!"));
    });
}

void BrawnPanel::ShowPanel() {
    BasePanel::ShowPanel();
    ChannelService::Of(engine()).ShowAdPoint(ChannelService::AdPoint::Common);
}

void BrawnPanel::HidePanel(std::function<void()> cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    // Set right after the base call and not from inside cellBack, so it does not depend on when
    // the hide finishes.
    ChannelService::Of(engine()).ShowAdPoint(ChannelService::AdPoint::Home);
}
