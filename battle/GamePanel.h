#pragma once
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Refs.h"
#include "engine/Routine.h"
#include "panelkit/BasePanel.h"

namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine

class ZombiesBar;

// The battle HUD: level, sun counter, wave bar, the plant and skill card slots and the pause button.
// It appears at once and leaves at once; only its slide-out after that is the panels' own.
class GamePanel : public BasePanel {
public:
    // The battle's own screen; Esc pauses it instead.
    Traits PanelTraits() const override { return {.closesOnBack = false, .keptAcrossLoads = false}; }
    ENGINE_COMPONENT_TYPE(GamePanel)
    static constexpr const char* kPanelName = "GamePanel";
    static constexpr int kPlantSlots = 5;
    static constexpr int kSkillSlots = 3;

    engine::CompRef<engine::Button> pauseBtn;
    engine::CompRef<engine::Text> levelText;
    engine::CompRef<engine::Text> enegyText;
    engine::CompRef<engine::Slider> zombieBar;  // remaining share of the level's spawn time
    engine::ObjRef skillBar;
    float maxTime = 100;
    float curTime = 0;
    std::vector<engine::ObjRef> plantSeleted;  // slots carrying GamePlantItem
    std::vector<engine::ObjRef> magicSeleted;  // slots carrying SkillItem
    std::vector<int> skillId;
    engine::ObjRef bossBanner;     // "A boss is coming!", shown a few seconds before each boss
    engine::SpriteRef bossFlag;    // the mark on the wave bar where a boss comes
    std::vector<engine::ObjRef> bossFlags;
    engine::ObjRef hintHand;       // carries HintHand; hidden until the battle shows it

    static constexpr float kBannerTime = 3;  // seconds of game time the banner stays

    void Awake() override;
    void Init() override;
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;

    void RefSunNum();
    void InitSkill(const std::vector<int>& _skillId);
    // The level's total spawn time, handed over when the spawning starts: the bar is full again.
    void SetMaxTime(float total);
    void updateTime(float subTime);
    void UpdateBar(float pecent);
    // A flag on the wave bar at each of these shares of it (the bar's value when that boss comes).
    void MarkBosses(const std::vector<float>& shares);
    // Shows the boss banner for kBannerTime.
    void BossWarning();
    bool BannerShown() const;
    // After a skill item is used: every slot shows its stored count again.
    void RefNum();

    // What the HUD shows, for whoever checks it: the bar's value, the texts.
    float BarValue() const;
    // The wave bar's arithmetic and display: the ZombiesBar on zombieBar (on the panel when it has no
    // slider), made on first use.
    ZombiesBar& WaveBar();
    std::string LevelText() const;
    std::string SunText() const;

    void Fields(engine::FieldVisitor& v) override;

private:
    void PauseGame();
    engine::Routine HideBanner(int shownAs);
    int banners_ = 0;  // banners shown so far: a later one keeps its own full time
    std::string StoredCount(int position) const;
};
