#pragma once
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Refs.h"
#include "ui/framework/BasePanel.h"

// The battle HUD: level, sun counter, wave bar, the plant and skill card slots. This first version keeps
// the values it would show (texts, bar) and logs its calls; drawing comes with the interface toolkit.
class GamePanel : public BasePanel {
public:
    ENGINE_COMPONENT_TYPE(GamePanel)
    static constexpr const char* kPanelName = "GamePanel";
    static constexpr int kPlantSlots = 5;
    static constexpr int kSkillSlots = 3;

    std::string levelText;
    std::string enegyText;
    float zombieBar = 1;  // remaining share of the level's spawn time
    bool skillBarShown = true;
    float maxTime = 100;
    float curTime = 0;
    std::vector<engine::ObjRef> plantSeleted;  // slots carrying GamePlantItem
    std::vector<engine::ObjRef> magicSeleted;
    std::vector<int> skillId;

    void Awake() override;
    void Init() override;
    void ShowPanel() override;

    void RefSunNum();
    void InitSkill(const std::vector<int>& _skillId);
    // The level's total spawn time, handed over when the spawning starts: the bar is full again.
    void SetMaxTime(float total);
    void updateTime(float subTime);
    void UpdateBar(float pecent);

    void Fields(engine::FieldVisitor& v) override;
};
