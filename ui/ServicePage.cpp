/*
 * Shows one of a fixed set of text pages, looked up by name in a table held in this code. Open
 * finds the entry and fills the title and body in the interface language, while Knows only tests
 * the name, so a caller can check before showing the panel. Init sets up the close button, which
 * hides the page through UIManager.
 */
#include "ui/ServicePage.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/BKMusic.h"
#include "panelkit/LanguageState.h"
#include "panelkit/UIManager.h"

ENGINE_REGISTER_COMPONENT(ServicePage)

namespace {

struct Page {
    std::string_view name;
    const char *chineseTitle, *englishTitle, *chineseBody, *englishBody;
};

// To add a page, add an entry here; Knows and Open both search this table. Each entry needs the
// name, then both titles, then both bodies, Chinese before English.
constexpr Page kPages[] = {
    {"privacy", "隐私政策", "Privacy policy",
     "lanehold 只在这台电脑上保存你的进度、金币和设置。\n"
     "它不向任何地方发送数据：没有账号，没有追踪，不联网。\n"
     "游戏里的广告只是本地的替身：奖励时间只是一段倒计时。\n"
     "想从头开始，删除程序的数据文件夹即可。",
     "lanehold keeps your progress, coins and settings on this computer only.\n"
     "It sends nothing anywhere: no account, no tracking, no network.\n"
     "Its adverts are local stand-ins: a reward break is only a countdown.\n"
     "To start afresh, delete the program's data folder."},
    {"moreGames", "更多游戏", "More games",
     "这里暂时还没有别的游戏。\n五条小路、十个关卡和所有的植物都在这个游戏里等着你。",
     "There are no other games here yet.\nFive lanes, ten levels and every plant are waiting for you in this one."},
};

// Names must match exactly, so "Privacy" does not find "privacy". The pointer refers to the
// constant table and stays valid for the whole run.
const Page* Find(std::string_view page) {
    for (const Page& p : kPages)
        if (p.name == page) return &p;
    return nullptr;
}

}  // namespace

bool ServicePage::Knows(std::string_view page) { return Find(page) != nullptr; }

bool ServicePage::Open(std::string_view page) {
    const Page* p = Find(page);
    // An unknown name leaves the title and body as they were.
    if (!p) return false;
    if (title) title->text = PickText(engine(), p->chineseTitle, p->englishTitle);
    if (body) body->text = PickText(engine(), p->chineseBody, p->englishBody);
    return true;
}

void ServicePage::Fields(engine::FieldVisitor& v) {
    BasePanel::Fields(v);
    v("title", title)("body", body)("closeBtn", closeBtn)("closeLabel", closeLabel);
}

void ServicePage::Init() {
    if (closeLabel) closeLabel->text = PickText(engine(), "关闭", "CLOSE");
    if (closeBtn)
        closeBtn->onClick.AddListener([this] {
            BKMusic::Play(engine(), "Sounds/Button");
            Close();
        });
}

void ServicePage::Close() { UIManager::HidePanel<ServicePage>(engine()); }
