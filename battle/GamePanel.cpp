/*
 * Displays the battle's state and keeps the wave bar in step with the spawn time. Awake makes sure
 * there are card slots, Init sets the first texts and a full bar, and InitSkill fills the skill
 * cards, whose counts RefNum later rereads. Time goes through the ZombiesBar that WaveBar finds or
 * makes: SetMaxTime starts it, updateTime passes each step on, and the panel's curTime follows the
 * bar's. MarkBosses and BossWarning add the flags and the timed banner.
 */
#include "battle/GamePanel.h"

#include <algorithm>
#include <cstdio>

#include "battle/GamePlantItem.h"
#include "battle/GameScene.h"
#include "battle/SkillItem.h"
#include "battle/ZombiesBar.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "profile/BrawnManager.h"
#include "services/BKMusic.h"
#include "panelkit/LanguageState.h"
#include "panelkit/PanelNames.h"
#include "panelkit/UIManager.h"

ENGINE_REGISTER_COMPONENT(GamePanel)

namespace {

std::string Fixed(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4f", static_cast<double>(v));
    return buf;
}

// The stored count of a skill is kept under this key followed by its position.
constexpr const char* kSkillCountKey = "RunItemSkill";

}  // namespace

// The two slot lists are tested separately, so a template that brings only plant slots still gets
// three plain skill slots.
void GamePanel::Awake() {
    BasePanel::Awake();
    // A template brings its own slots; a bare panel makes plain ones.
    if (plantSeleted.empty())
        for (int i = 0; i < kPlantSlots; ++i) {
            engine::Object* slot = engine().CreateObject("PlantSlot" + std::to_string(i), &gameObject());
            slot->AddComponent<GamePlantItem>();
            plantSeleted.emplace_back(slot);
        }
    if (magicSeleted.empty())
        for (int i = 0; i < kSkillSlots; ++i) {
            engine::Object* slot = engine().CreateObject("SkillSlot" + std::to_string(i), &gameObject());
            slot->AddComponent<SkillItem>();
            magicSeleted.emplace_back(slot);
        }
}

// Returns a reference, so callers need no null test. An existing ZombiesBar is handed back
// unchanged; a new one starts from the panel's maxTime and curTime. Without a slider it sits on
// the panel with Bar unset, and the time can still be counted.
ZombiesBar& GamePanel::WaveBar() {
    engine::Object& on = zombieBar ? zombieBar->gameObject() : gameObject();
    if (auto* bar = on.GetComponent<ZombiesBar>()) return *bar;
    auto* bar = on.AddComponent<ZombiesBar>();
    if (zombieBar) bar->Bar = engine::ObjRef(&on);
    bar->maxTime = maxTime;
    bar->curTime = curTime;
    return *bar;
}

// Each call adds another pause listener, so it belongs once in a panel's life.
void GamePanel::Init() {
    curTime = maxTime;
    // Set explicitly, because a bar that already existed was not seeded from the line above.
    WaveBar().curTime = curTime;
    if (pauseBtn) pauseBtn->onClick.AddListener([this] { PauseGame(); });
    if (levelText)
        levelText->text = PickText(engine(), "关卡 ", "LEVEL ") + std::to_string(BrawnManager::Instance(engine()).tempLevelId);
    RefSunNum();
    UpdateBar(1);
}

void GamePanel::PauseGame() {
    UIManager::ShowPanel(engine(), PanelNames::kPausePanel);
    BKMusic::Play(engine(), "Sounds/Button");
}

void GamePanel::ShowPanel() {
    gameObject().SetActive(true);
    engine::Log("GamePanel shown");
}

void GamePanel::HidePanel(std::function<void()> cellBack) {
    gameObject().SetActive(false);
    BasePanel::HidePanel(std::move(cellBack));
}

// The core owns the sun count; the panel only copies it into the text. Without a scene the old
// text stays.
void GamePanel::RefSunNum() {
    if (GameScene* scene = GameScene::Instance(engine()))
        if (enegyText) enegyText->text = std::to_string(scene->SunNumber());
}

// Position 4 is read from "RunItemSkill4". A key not stored yet, or no prefs at all, gives "0".
std::string GamePanel::StoredCount(int position) const {
    std::string key = kSkillCountKey + std::to_string(position);
    return std::to_string(engine().prefs ? engine().prefs->GetInt(key, 0) : 0);
}

// Hides all slots first and shows again only those it could fill, so cards from an earlier call do
// not linger. Skills beyond the number of slots are left out, and an empty list hides the whole
// skill bar.
void GamePanel::InitSkill(const std::vector<int>& _skillId) {
    skillId = _skillId;
    for (auto& slot : magicSeleted)
        if (slot) slot->SetActive(false);
    if (skillBar) skillBar->SetActive(!_skillId.empty());
    GameScene* scene = GameScene::Instance(engine());
    DataShop* shop = scene ? scene->dataItems : nullptr;
    for (size_t i = 0; i < _skillId.size() && i < magicSeleted.size(); ++i) {
        int p = _skillId[i];
        auto* item = magicSeleted[i] ? magicSeleted[i]->GetComponent<SkillItem>() : nullptr;
        // `p` is a position in itemsShop, not a slot number. Without a scene or its shop data,
        // each skill ends up here and its slot stays hidden.
        if (!item || !shop || p < 0 || p >= static_cast<int>(shop->itemsShop.size())) {
            engine::Log("InitSkill: no skill at position " + std::to_string(p));
            continue;
        }
        const DataShop::ItemShop& r = shop->itemsShop[static_cast<size_t>(p)];
        item->SetSkill(r, StoredCount(p));
        // Without a picture the card shows its plain back, not a blank square.
        if (item->icon) item->icon->gameObject().SetActive(!r.icon.empty());
        magicSeleted[i]->SetActive(true);
    }
    std::string ids;
    for (int id : _skillId) ids += (ids.empty() ? "" : ",") + std::to_string(id);
    engine::Log("GamePanel skills [" + ids + "]");
}

void GamePanel::RefNum() {
    // Pairs slot i with skillId[i], the same pairing InitSkill used, so the two lists must stay in
    // the same order.
    for (size_t i = 0; i < skillId.size() && i < magicSeleted.size(); ++i)
        if (auto* item = magicSeleted[i] ? magicSeleted[i]->GetComponent<SkillItem>() : nullptr)
            item->Txtprice(StoredCount(skillId[i]));
}

void GamePanel::SetMaxTime(float total) {
    WaveBar().Init(total);
    maxTime = total;
    curTime = total;
    engine::Log("GamePanel total time " + Fixed(total));
}

void GamePanel::updateTime(float subTime) {
    ZombiesBar& bar = WaveBar();
    bar.updateTime(subTime);
    // Copied back rather than subtracted a second time, so that the panel and the bar cannot drift
    // apart.
    curTime = bar.curTime;
    engine::Log("GamePanel wave bar " + Fixed(BarValue()));
}

// Replaces the flags of an earlier call rather than adding to them. Without a slider the old ones
// still go, but none are made.
void GamePanel::MarkBosses(const std::vector<float>& shares) {
    for (auto& f : bossFlags)
        if (f) engine().Destroy(f.get());
    bossFlags.clear();
    if (!zombieBar) return;
    for (float share : shares) {
        engine::Object* flag = engine().CreateObject("BossFlag", &zombieBar->gameObject());
        auto* rect = flag->AddComponent<engine::RectTransform>();
        float at = std::clamp(share, 0.0f, 1.0f);
        // Equal minimum and maximum anchors pin the flag to one point of the bar: a share of 0.25
        // sits a quarter of the way along and stays there if the bar changes width. A share of 1.2
        // was clamped to 1.
        rect->SetAnchors({at, 1}, {at, 1});
        rect->SetPivot({0.5f, 0.15f});
        rect->SetSizeDelta({26, 34});
        auto* image = flag->AddComponent<engine::Image>();
        image->sprite = bossFlag;
        image->raycastTarget = false;
        bossFlags.emplace_back(flag);
        engine::Log("GamePanel boss flag at " + Fixed(at));
    }
}

void GamePanel::BossWarning() {
    engine::Object* banner = bossBanner.get();
    if (!banner) return;
    banner->SetActive(true);
    engine::Log("GamePanel boss warning");
    // The routine remembers the number of the banner it was started for.
    StartRoutine(HideBanner(++banners_));
}

// Hides the banner only if no later one was shown meanwhile. With warnings at 0 s and 2 s, the
// first routine wakes at 3 s, finds banners_ at 2 instead of 1 and leaves the banner up; the
// second hides it at 5 s.
engine::Routine GamePanel::HideBanner(int shownAs) {
    co_await engine::Wait(kBannerTime);
    if (shownAs == banners_)
        if (engine::Object* banner = bossBanner.get()) banner->SetActive(false);
}

bool GamePanel::BannerShown() const { return bossBanner && bossBanner->activeSelf(); }

void GamePanel::UpdateBar(float pecent) { WaveBar().UpdateBar(pecent); }

// Reads the slider, not the ZombiesBar, so without a slider it is 0 even while time is being
// counted.
float GamePanel::BarValue() const { return zombieBar ? zombieBar->value() : 0; }
std::string GamePanel::LevelText() const { return levelText ? levelText->text : ""; }
std::string GamePanel::SunText() const { return enegyText ? enegyText->text : ""; }

// bossFlags is not visited, since MarkBosses fills it during the battle.
void GamePanel::Fields(engine::FieldVisitor& v) {
    BasePanel::Fields(v);
    v("pauseBtn", pauseBtn)("levelText", levelText)("enegyText", enegyText)("zombieBar", zombieBar)("skillBar",
                                                                                                     skillBar)(
        "maxTime", maxTime)("curTime", curTime)("plantSeleted", plantSeleted)("magicSeleted", magicSeleted)(
        "skillId", skillId)("bossBanner", bossBanner)("bossFlag", bossFlag)("hintHand", hintHand);
}
