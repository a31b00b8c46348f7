/*
 * Shows the check-in sheet and carries out sign-ins and make-ups on it. The sheet stored in the
 * preferences is the one that counts: Sign and BuSign load it again before changing it, save it,
 * and only then pay, while sheet_ and checkInRecords are the panel's copies. Refresh turns the
 * sheet into marks on the day objects, and Update calls it when the day number changes. The ids
 * passed by the buttons start at 1, the day indexes at 0.
 */
#include "ui/home/SignPanel.h"

#include "engine/Clock.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/ui/Button.h"
#include "profile/BrawnManager.h"
#include "services/BKMusic.h"
#include "services/ChannelService.h"
#include "ui/home/MainPanel.h"
#include "panelkit/LanguageState.h"
#include "panelkit/TipsPanel.h"
#include "panelkit/UIManager.h"

ENGINE_REGISTER_COMPONENT(SignPanel)

namespace {

// The marks are found by their position among the children; a day object with too few of them is
// left as it is.
void ShowChild(engine::Object& day, size_t child, bool shown) {
    auto& children = day.transform.children();
    if (children.size() > child) children[child]->object().SetActive(shown);
}

engine::Button* ButtonOf(const engine::ObjRef& o) { return o ? o->GetComponent<engine::Button>() : nullptr; }

}  // namespace

void SignPanel::Fields(engine::FieldVisitor& v) {
    BasePanel::Fields(v);
    v("closeBtn", closeBtn)("checkInButtons", checkInButtons)("signButtons", signButtons)("buSignButtons",
                                                                                        buSignButtons)(
        "diffDay", diffDay)("signId", signId)("rewardDay", rewardDay);
}

void SignPanel::Init() {
    // BuSign calls Init again to redraw the panel. Without this guard each call would add another
    // set of listeners, and one press would then sign or ask for a video several times.
    if (!bound_) {
        bound_ = true;
        engine::Engine& e = engine();
        if (closeBtn)
            closeBtn->onClick.AddListener([&e] {
                UIManager::HidePanel<SignPanel>(e);
                BKMusic::Play(e, "Sounds/Button");
            });
        // `i` is captured by value: the first button has i = 0 and passes 1, which Sign turns back
        // into 0.
        for (size_t i = 0; i < signButtons.size(); ++i)
            if (engine::Button* b = ButtonOf(signButtons[i])) b->onClick.AddListener([this, i] { Sign(static_cast<int>(i) + 1); });
        for (size_t i = 0; i < buSignButtons.size(); ++i)
            if (engine::Button* b = ButtonOf(buSignButtons[i])) b->onClick.AddListener([this, i] { BuSign(static_cast<int>(i) + 1); });
    }
    Refresh();
}

void SignPanel::Refresh() {
    engine::Engine& e = engine();
    engine::DateTime today = BrawnManager::Instance(e).Now();
    engine::Language culture = LanguageState::Of(e).mLanguage;
    // Stored before the early return below; otherwise, without preferences, Update would see a
    // changed day and refresh on every frame.
    shownDay_ = today.DayNumber();
    if (!e.prefs) return;
    sheet_ = CheckInSheet::Load(*e.prefs, today, culture);
    // However large DiffDay grows, diffDay stops at rewardDay.
    diffDay = std::min(rewardDay, sheet_.DiffDay(today));
    engine::Log(std::to_string(diffDay));
    checkInRecords = sheet_.Shown(diffDay);
    // Ends at the shorter of the two lists, so a template may have fewer day objects than there
    // are records.
    for (size_t i = 0; i < checkInButtons.size() && i < checkInRecords.size(); ++i) {
        engine::Object* day = checkInButtons[i].get();
        if (!day) continue;
        int state = checkInRecords[i];
        bool isToday = static_cast<int>(i) == diffDay;
        if (state == CheckInSheet::Signed) {
            ShowChild(*day, kOpenChild, false);
            ShowChild(*day, kSignChild, false);
            ShowChild(*day, kSignedChild, true);
        } else {
            // An untouched day that is not today shows none of the three, as the template has it; the
            // sheet is shown again when the day changes, so a mark of yesterday is taken down.
            bool open = state == CheckInSheet::Open && !isToday;
            // With diffDay at 2, an open day 0 shows the open mark, an unsigned day 2 the sign
            // mark, and an untouched day 4 nothing.
            ShowChild(*day, kOpenChild, open);
            ShowChild(*day, kSignChild, isToday);
            ShowChild(*day, kSignedChild, false);
        }
    }
}

void SignPanel::Update() {
    // Refresh stores the new day number, so a panel left up over midnight is redrawn once and not
    // on each frame after it.
    if (BrawnManager::Instance(engine()).Now().DayNumber() != shownDay_) Refresh();
}

void SignPanel::Sign(int id) {
    // The index of the pressed button is only recorded. The day that gets signed is diffDay,
    // worked out below, so pressing another day's button still signs today.
    signId = id - 1;
    engine::Engine& e = engine();
    if (!e.prefs) return;
    engine::DateTime today = BrawnManager::Instance(e).Now();
    engine::Language culture = LanguageState::Of(e).mLanguage;
    // The sheet as it is now: the day may have changed since it was shown (midnight while it was up).
    sheet_ = CheckInSheet::Load(*e.prefs, today, culture);
    diffDay = std::min(rewardDay, sheet_.DiffDay(today));
    int day = diffDay;
    CheckInSheet::SignResult result = sheet_.Sign(day, today, culture);
    switch (result) {
        case CheckInSheet::SignResult::AlreadySigned:
            ChannelService::Of(e).ShowAlert(PickText(e, "今日已签到!", "Signed in!"));
            Refresh();
            return;
        // Nothing was signed, so nothing is saved or paid; the redraw brings the marks up to date.
        case CheckInSheet::SignResult::NoToday:
            Refresh();
            return;
        case CheckInSheet::SignResult::SignedBefore:
            engine::Log("今日已签到");
            break;
        case CheckInSheet::SignResult::Signed:
            engine::Log("今日签到成功，未签到天数为" + std::to_string(sheet_.UntouchedDays()));
            break;
    }
    sheet_.Save(*e.prefs);
    // SignedBefore is saved like Signed but earns no coins; the other two results have returned
    // above.
    if (result == CheckInSheet::SignResult::Signed) GetReward(day);
    Refresh();
}

void SignPanel::BuSign(int id) {
    signId = id - 1;
    engine::Log("补签" + std::to_string(signId));
    engine::Engine* e = &engine();
    // Copied for the callback, because signId changes with the next press and the panel may be
    // gone when the video ends.
    int day = signId;
    ChannelService::Of(*e).ShowVideo("sign", [e, day](bool watched) {
        if (!watched) {
            ChannelService::Of(*e).ShowAlert(PickText(*e, "观看完整视频才能补签成功!",
                                                      "Only by watching the complete video can the endorsement be successful!"));
            return;
        }
        if (!e->prefs) return;
        engine::DateTime today = BrawnManager::Instance(*e).Now();
        CheckInSheet sheet = CheckInSheet::Load(*e->prefs, today, LanguageState::Of(*e).mLanguage);
        // Asked for when the day was open; a day signed meanwhile is not paid twice.
        if (!sheet.MakeUp(day, std::min(CheckInSheet::rewardDay, sheet.DiffDay(today)))) {
            engine::LogWarning("check-in: day " + std::to_string(day) + " is not open for a make-up");
            return;
        }
        // Has to come before the panel's Init below, whose Refresh loads the sheet from the
        // preferences and would otherwise still show the day as open.
        sheet.Save(*e->prefs);
        if (auto* panel = UIManager::Find<SignPanel>(*e)) {
            panel->GetReward(day);
            panel->Init();
        } else {
            // With the panel closed, the same coins are added without the tip.
            BrawnManager::Instance(*e).AddCoins(CheckInSheet::GetReward(day));
        }
    });
}

void SignPanel::GetReward(int day) {
    int coins = CheckInSheet::GetReward(day);
    engine::Engine& e = engine();
    // Paid before the tip is asked for, so the coins stand even when the tip panel cannot be made.
    BrawnManager::Instance(e).AddCoins(coins);
    if (auto* tip = UIManager::ShowPanel<TipsPanel>(e)) {
        // An empty list has no front element to take, so the tip then gets an empty icon.
        engine::SpriteRef icon = tip->sprites.empty() ? engine::SpriteRef{} : tip->sprites.front();
        engine::Engine* ep = &e;
        tip->UpdateContext(PickText(e, "金币", "Coins") + " x" + std::to_string(coins), icon, [ep] {
            // Looked up when the callback runs, not when the tip opens, since the home panel may
            // have gone in between.
            if (auto* home = UIManager::Find<MainPanel>(*ep)) {
                home->ChangeBrawn();
                home->ChangeCoins();
            }
        });
    }
}

void SignPanel::ShowPanel() {
    BasePanel::ShowPanel();
    ChannelService::Of(engine()).ShowAdPoint(ChannelService::AdPoint::Common);
}

void SignPanel::HidePanel(std::function<void()> cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    // The panel was opened from the home screen, so the ad point returns to that screen's.
    ChannelService::Of(engine()).ShowAdPoint(ChannelService::AdPoint::Home);
}
