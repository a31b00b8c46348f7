/*
 * Runs the home screen, whose texts are copies of the profile: ChangeCoins and ChangeBrawn rewrite
 * them, and other panels call these after changing the profile. Init seeds the profile before
 * reading it, asks the channel which optional buttons to offer, and binds the buttons to their
 * panels, pages or scene. Update then drives the time refill and the clock on each frame.
 * ShowPanel starts the background transparent and fades it in once the channel has answered about
 * the picture.
 */
#include "ui/home/MainPanel.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "profile/BrawnManager.h"
#include "services/BKMusic.h"
#include "services/ChannelService.h"
#include "ui/home/BrawnPanel.h"
#include "ui/LevelPanel.h"
#include "ui/home/SettingPanel.h"
#include "ui/home/SignPanel.h"
#include "ui/home/TurnPanel.h"
#include "panelkit/UIManager.h"

ENGINE_REGISTER_COMPONENT(MainPanel)

void MainPanel::Fields(engine::FieldVisitor& v) {
    BasePanel::Fields(v);
    v("coins", coins)("brawns", brawns)("brawnsTime", brawnsTime)("playOneBtn", playOneBtn)("privacyBtn", privacyBtn)(
        "moveBtn", moveBtn)("settingBtn", settingBtn)("coinsBtn", coinsBtn)("brawnBtn", brawnBtn)("signBtn", signBtn)(
        "shopBtn", shopBtn)("turnBtn", turnBtn)("packBtn", packBtn)("skinBtn", skinBtn)("classicBtn", classicBtn)("bgImg", bgImg);
}

void MainPanel::Bind(engine::Button* button, std::function<void()> action) {
    // A template may leave a button out; its action is then simply not bound.
    if (!button) return;
    button->onClick.AddListener([this, action = std::move(action)] {
        action();
        BKMusic::Play(engine(), "Sounds/Button");
    });
}

void MainPanel::Init() {
    BrawnManager::Instance(engine()).SeedFirstRun();
    engine::ObjRef self(&gameObject());
    ChannelService::Of(engine()).GetChannelInfo([this, self](const ChannelInfo& info) {
        // The answer may come after the panel is gone. Until it comes, both buttons stay as the
        // template has them.
        if (!self) return;
        if (moveBtn) moveBtn->gameObject().SetActive(info.moreGames);
        if (privacyBtn) privacyBtn->gameObject().SetActive(info.privacy);
    });
    engine::Engine& e = engine();
    Bind(playOneBtn.get(), [&e] { UIManager::ShowPanel<LevelPanel>(e); });
    Bind(privacyBtn.get(), [&e] { ChannelService::Of(e).PrivacyPolicy(); });
    Bind(moveBtn.get(), [&e] { ChannelService::Of(e).MoreGames(); });
    Bind(settingBtn.get(), [&e] { UIManager::ShowPanel<SettingPanel>(e); });
    Bind(coinsBtn.get(), [&e] { UIManager::ShowPanel(e, kGetCoinsPanel); });
    Bind(brawnBtn.get(), [&e] { UIManager::ShowPanel<BrawnPanel>(e); });
    Bind(signBtn.get(), [&e] { UIManager::ShowPanel<SignPanel>(e); });
    Bind(shopBtn.get(), [&e] { UIManager::ShowPanel(e, kShopPanel); });
    Bind(turnBtn.get(), [&e] { UIManager::ShowPanel<TurnPanel>(e); });
    Bind(packBtn.get(), [&e] { UIManager::ShowPanel(e, kPackPanel); });
    Bind(skinBtn.get(), [&e] { UIManager::ShowPanel(e, kSkinShopPanel); });
    Bind(classicBtn.get(), [&e] {
        UIManager::HidePanel<MainPanel>(e);
        e.LoadScene(kClassicScene);
    });
    ChangeCoins();
    ChangeBrawn();
}

void MainPanel::Update() {
    BrawnManager& profile = BrawnManager::Instance(engine());
    // The call both adds the energy that is due and returns the seconds counted so far, so it has
    // to run before the clock and the energy text are written.
    timeSpan = profile.RefillByTime();
    // A refill this frame started a new period.
    int64_t left = timeSpan > profile.BrawnsTime ? profile.BrawnsTime : profile.BrawnsTime - timeSpan;
    // With a BrawnsTime of 300, a timeSpan of 55 leaves 245 and reads "4:05"; exactly 300 still
    // reads "0:00", while 301 counts as refilled and reads "5:00".
    if (brawnsTime) brawnsTime->text = ClockText(left, profile.BrawnsTime);
    // The energy text and the clock's visibility depend on the energy alone, so frames without a
    // refill leave them as they are.
    if (timeSpan > profile.BrawnsTime) ChangeBrawn();
}

std::string MainPanel::ClockText(int64_t secondsLeft, int64_t period) {
    if (secondsLeft < 0) secondsLeft = 0;
    // A span of -20 with a period of 300 arrives here as 320 and is cut to 300, "5:00".
    if (secondsLeft > period) secondsLeft = period;
    int64_t s = secondsLeft % 60;
    // The zero is put in by hand because to_string does not pad: 245 gives "4:", "0" and "5".
    return std::to_string(secondsLeft / 60) + ":" + (s < 10 ? "0" : "") + std::to_string(s);
}

void MainPanel::ChangeCoins() {
    if (coins) coins->text = std::to_string(BrawnManager::Instance(engine()).Coins());
}

void MainPanel::ChangeBrawn() {
    BrawnManager& profile = BrawnManager::Instance(engine());
    int now = profile.Brawns();
    if (brawns) brawns->text = BrawnPanel::EnergyText(now, profile.BrawnsMax);
    if (brawnsTime) brawnsTime->gameObject().SetActive(now < profile.BrawnsMax);
}

void MainPanel::ShowPanel() {
    gameObject().SetActive(true);
    // The base's ShowPanel is not called here, so what a hide may have left is undone by hand: its
    // callback is dropped and both alphas go back to 1.
    hideCellBack = nullptr;
    if (panelCanvasGroup) panelCanvasGroup->alpha = 1;
    if (canvasGroup) canvasGroup->alpha = 1;
    // The template's own picture stands in for the service's; a background without one is black.
    if (engine::Image* bg = bgImg.get()) bg->color = bg->sprite.empty() ? engine::Color{0, 0, 0, 0} : engine::Color{1, 1, 1, 0};
    engine::ObjRef self(&gameObject());
    ChannelService::Of(engine()).CustomizeImg(3, [this, self](std::optional<std::string> sprite) {
        if (!self) return;
        engine::Image* bg = bgImg.get();
        if (sprite) {
            if (bg) {
                // White keeps the picture's own colours, and alpha 0 lets the fade start from
                // nothing.
                bg->color = {1, 1, 1, 0};
                bg->sprite = {*sprite};
            }
        } else {
            engine::Log("未获得主菜单页面图片");
        }
        // Runs with or without a picture from the service: the colour was set to alpha 0 before
        // the request, so without the fade the background would stay invisible. Unscaled time
        // keeps a changed time scale from stretching it.
        if (bg) engine::tweens::Fade(*bg, 1, kBackgroundFade).SetEase(engine::Ease::OutCirc).SetUnscaled();
    });
    ChannelService::Of(engine()).ShowAdPoint(ChannelService::AdPoint::Home);
}

void MainPanel::HidePanel(std::function<void()> cellBack) {
    gameObject().SetActive(false);
    BasePanel::HidePanel(std::move(cellBack));
}
