/*
 * Wires the level select's buttons and keeps each level button's lock in step with the profile.
 * Init locks the whole list and then opens as many levels as BrawnManager reports. A press on an
 * open level pays through LevelTicket, stores the id in tempLevelId and loads "LoadScene", while a
 * press on a lock only raises an alert. The rewarded video raises the profile's level count, after
 * which the same opening step runs again. Paging only switches page objects and never touches the
 * locks.
 */
#include "ui/LevelPanel.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "profile/BrawnManager.h"
#include "services/BKMusic.h"
#include "services/ChannelService.h"
#include "ui/LevelTicket.h"
#include "panelkit/LanguageState.h"
#include "panelkit/UIManager.h"

ENGINE_REGISTER_COMPONENT(LevelPanel)

namespace {

constexpr size_t kLockChild = 1;

// Keeps the two signs of a level opposite: the button takes presses when open, the lock mark shows
// when not. A button with fewer than two children has no lock mark and only changes its
// interactable state.
void SetOpen(engine::Object& button, bool open) {
    if (auto* b = button.GetComponent<engine::Button>()) b->interactable = open;
    auto& children = button.transform.children();
    if (children.size() > kLockChild) children[kLockChild]->object().SetActive(!open);
}

}  // namespace

void LevelPanel::Fields(engine::FieldVisitor& v) {
    BasePanel::Fields(v);
    v("levelButtons", levelButtons)("pages", pages)("CloseBtn", CloseBtn)("unLockBtn", unLockBtn)(
        "prevBtn", prevBtn)("nextBtn", nextBtn)("pageIndex", pageIndex);
}

void LevelPanel::Init() {
    if (CloseBtn)
        CloseBtn->onClick.AddListener([this] {
            BKMusic::Play(engine(), "Sounds/Button");
            UIManager::HidePanel<LevelPanel>(engine());
        });
    for (size_t i = 0; i < levelButtons.size(); ++i) {
        auto* b = levelButtons[i] ? levelButtons[i]->GetComponent<engine::Button>() : nullptr;
        // Level ids start at 1, so button 0 plays level 1. The handlers copy the number, since the
        // loop is long over when a press comes.
        int level = static_cast<int>(i) + 1;
        if (b) b->onClick.AddListener([this, level] { GetClickLevelID(level); });
        // The lock mark takes the press its locked button refuses; it is hidden once the level opens.
        if (levelButtons[i] && levelButtons[i]->transform.children().size() > kLockChild) {
            engine::Object& lock = levelButtons[i]->transform.children()[kLockChild]->object();
            if (auto* image = lock.GetComponent<engine::Image>()) image->raycastTarget = true;
            auto* press = lock.GetComponent<engine::Button>();
            // Only a lock that has no button of its own is given one.
            if (!press) press = lock.AddComponent<engine::Button>();
            press->onClick.AddListener([this, level] { ShowLocked(level); });
        }
    }
    if (unLockBtn) unLockBtn->onClick.AddListener([this] { UnLocked(); });
    if (prevBtn) prevBtn->onClick.AddListener([this] { PagePrev(); });
    if (nextBtn) nextBtn->onClick.AddListener([this] { PageNext(); });
    // The order matters: SetUnLockingStatus only opens buttons, so everything must be locked
    // before it runs.
    LockLevels();
    SetUnLockingStatus();
    // Sets the index without switching any page, so page 0 has to be the one already active.
    pageIndex = 0;
}

void LevelPanel::LockLevels() {
    for (auto& b : levelButtons)
        if (b) SetOpen(*b.get(), false);
}

void LevelPanel::SetUnLockingStatus() {
    // A negative count becomes 0 before the cast, which would otherwise turn it into a huge size
    // and open everything. With 3 levels, indexes 0 to 2 open, which are levels 1 to 3; a count
    // beyond the list stops at its end.
    size_t open = static_cast<size_t>(std::max(0, BrawnManager::Instance(engine()).Levels()));
    for (size_t i = 0; i < open && i < levelButtons.size(); ++i)
        if (levelButtons[i]) SetOpen(*levelButtons[i].get(), true);
}

void LevelPanel::GetClickLevelID(int levelID) {
    // Paying comes first: without energy the energy panel is up instead, and neither the level id
    // nor the scene may change.
    if (!LevelTicket::Pay(engine())) return;
    BrawnManager::Instance(engine()).tempLevelId = levelID;
    engine().LoadScene("LoadScene");
    BKMusic::Play(engine(), "Sounds/Button");
}

void LevelPanel::ShowLocked(int levelID) {
    BKMusic::Play(engine(), "Sounds/Button");
    std::string n = std::to_string(levelID), before = std::to_string(levelID - 1);
    // A passing notice, not a panel to close: the player goes on to pick an open level.
    ChannelService::Of(engine()).ShowAlert(PickText(engine(), "第" + n + "关还没有解锁:先赢下第" + before + "关。",
                                                    "Level " + n + " is locked: win level " + before + " first."));
}

void LevelPanel::UnLocked() {
    engine::Engine* e = &engine();
    engine::ObjRef self(&gameObject());
    // The answer may come after the panel is gone, so the engine is captured on its own and `self`
    // is tested before the panel is used. The unlock reaches the profile either way; only the
    // redraw of the buttons needs the panel.
    ChannelService::Of(*e).ShowVideo("Levels", [this, e, self](bool watched) {
        ChannelService& service = ChannelService::Of(*e);
        if (!watched) {
            service.ShowAlert(PickText(*e, "解锁关卡失败!", "Unlock level failed!"));
            return;
        }
        BrawnManager::Instance(*e).ToMaxLevel();
        if (self) SetUnLockingStatus();
        service.ShowAlert(
            PickText(*e, "恭喜成功解锁全部关卡!", "Congratulations on successfully unlocking all levels!"));
    });
}

void LevelPanel::PagePrev() {
    pageIndex -= 1;
    // With 3 pages, going back from 0 gives -1 and so 2. With no pages the index stays -1, which
    // ShowPage's range check catches.
    if (pageIndex < 0) pageIndex = static_cast<int>(pages.size()) - 1;
    ShowPage();
}

void LevelPanel::PageNext() {
    pageIndex += 1;
    // With 3 pages, going on from 2 gives 3 and so 0.
    if (pageIndex >= static_cast<int>(pages.size())) pageIndex = 0;
    ShowPage();
}

void LevelPanel::ShowPage() {
    // Hiding every page first means the previous index need not be known.
    for (auto& p : pages)
        if (p) p->SetActive(false);
    if (pageIndex >= 0 && pageIndex < static_cast<int>(pages.size()) && pages[static_cast<size_t>(pageIndex)])
        pages[static_cast<size_t>(pageIndex)]->SetActive(true);
    ChannelService::Of(engine()).ShowAdPoint(ChannelService::AdPoint::Common);
}

void LevelPanel::ShowPanel() {
    BasePanel::ShowPanel();
    ChannelService::Of(engine()).ShowAdPoint(ChannelService::AdPoint::LevelChoice);
}

void LevelPanel::HidePanel(std::function<void()> cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    ChannelService::Of(engine()).ShowAdPoint(ChannelService::AdPoint::Home);
}
