/*
 * Counts down a short break and answers its caller once with whether it was watched to the end.
 * Play stores the callback, Update advances the time and redraws, and Finish hides the panel and
 * gives the answer. The stored callback doubles as the running flag: while done_ is empty, Update
 * and Finish do nothing.
 */
#include "ui/RewardBreak.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/TimeReached.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/BKMusic.h"
#include "panelkit/LanguageState.h"
#include "panelkit/UIManager.h"

ENGINE_REGISTER_COMPONENT(RewardBreak)

void RewardBreak::Fields(engine::FieldVisitor& v) {
    BasePanel::Fields(v);
    v("title", title)("rewardText", rewardText)("countText", countText)("bar", bar)("hintText", hintText)(
        "closeBtn", closeBtn);
}

std::string RewardBreak::RewardName(engine::Engine& engine, const std::string& tag) {
    struct Reward {
        const char *tag, *chinese, *english;
    };
    // The rewarded tags the menus ask for.
    static constexpr Reward kRewards[] = {
        {"Levels", "解锁全部关卡", "Unlock every level"},
        {"Next", "跳过本关", "Skip this level"},
        {"Coins", "金币 +2000", "2000 coins"},
        {"Brawns", "体力 +10", "10 energy"},
        {"GetPackItem", "新手礼包", "The starter pack"},
        {"sign", "补签一天", "Make up a missed check-in"},
        {"Draws", "转盘五次", "Five spins of the wheel"},
    };
    for (const Reward& r : kRewards)
        if (tag == r.tag) return PickText(engine, r.chinese, r.english);
    // An unknown tag gives an empty string, so Play shows a blank reward line and the break still
    // runs.
    return {};
}

void RewardBreak::Init() {
    if (title) title->text = PickText(engine(), "奖励时间", "REWARD BREAK");
    if (hintText)
        hintText->text = PickText(engine(), "看完即可领取奖励，提前关闭则没有奖励",
                                  "Watch to the end for the reward; closing early forfeits it");
    if (closeBtn)
        closeBtn->onClick.AddListener([this] {
            BKMusic::Play(engine(), "Sounds/Button");
            Close();
        });
}

void RewardBreak::Play(const std::string& tag, std::function<void(bool)> done) {
    if (done_) {
        if (done) done(false);
        return;
    }
    // `done` has to be callable: an empty one leaves done_ empty, and the countdown does not run.
    done_ = std::move(done);
    elapsed_ = 0;
    if (rewardText) rewardText->text = RewardName(engine(), tag);
    Refresh();
}

void RewardBreak::Update() {
    if (!done_) return;
    elapsed_ += engine().preciseUnscaledDeltaTime();
    if (engine::Reached(elapsed_, kSeconds)) {
        Finish(true);
        return;
    }
    Refresh();
}

void RewardBreak::Refresh() {
    // After 1.2 s, 3.8 s are left: the text shows 4 and the bar stands at 0.76. The slack is taken
    // off before rounding up, so that a tiny remainder above a whole second does not show the next
    // higher number.
    double left = std::max(0.0, kSeconds - elapsed_);
    if (countText) countText->text = std::to_string(static_cast<int>(std::ceil(left - engine::TimeSlack(kSeconds))));
    if (bar) bar->SetFillAmount(static_cast<float>(left / kSeconds));
}

void RewardBreak::Finish(bool watched) {
    if (!done_) return;
    // Empties done_ before anything else runs, so a Finish reached again through the hide or the
    // callback returns at the check above. It also lets the callback start a new break, since Play
    // then finds none running.
    auto done = std::exchange(done_, nullptr);
    UIManager::HidePanel<RewardBreak>(engine());
    done(watched);
}

void RewardBreak::OnDestroy() {
    // Answers a viewer still waiting when the panel is destroyed; after Finish the callback is
    // already gone and nothing is sent twice.
    if (auto done = std::exchange(done_, nullptr)) done(false);
}
