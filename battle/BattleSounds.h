#pragma once
#include "lane/BattleEvents.h"
#include "engine/Component.h"

// The battle's sounds for what its events tell: a plant set down, a cannon fired, a boss's attack, a
// skill used (and the bomb's blast). The battle controller adds it to its own object.
class BattleSounds : public engine::Component, BattleEvents::Observer {
public:
    ENGINE_COMPONENT_TYPE(BattleSounds)
    void Awake() override;

    void OnPlanted(engine::Object& plant, int record, int row, int col) override;
    void OnCannonFired(engine::Object& cannon, int row) override;
    void OnBossAttacked(engine::Object& boss, int attack) override;
    void OnSkillUsed(int skill, int left) override;
};
