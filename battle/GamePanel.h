#pragma once
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Refs.h"
#include "ui/framework/BasePanel.h"

namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine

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
    // After a skill item is used: every slot shows its stored count again.
    void RefNum();

    // What the HUD shows, for whoever checks it: the bar's value, the texts.
    float BarValue() const;
    std::string LevelText() const;
    std::string SunText() const;

    void Fields(engine::FieldVisitor& v) override;

private:
    void PauseGame();
    std::string StoredCount(int position) const;
};
