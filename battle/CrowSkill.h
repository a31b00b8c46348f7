#pragma once
#include "engine/ComponentNeeds.h"
#include <vector>

#include "data/DataShop.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Refs.h"
#include "engine/Routine.h"

// The battle scene's skill component: maker of the bomb and thunder effects dropped by the skill cards,
// the four hooks the plant skills call after acting, and, for a controller that fills its own bar, the
// skill slots (Init, Show). It fills SkillItem cards, so it lives beside them in battle/.
class CrowSkill : public engine::Component {
  public:
    ENGINE_COMPONENT_TYPE(CrowSkill)

    // The scene's skill component; null when there is none.
    static CrowSkill* Instance(engine::Engine& engine);

    std::vector<engine::ObjRef> SkillOj;  // slots carrying SkillItem
    engine::TemplateRef BombPrefab;
    engine::TemplateRef ThunderPrefab;
    DataShop* _itemsData = nullptr;
    std::vector<int> skillId;  // positions in the catalogue's itemsShop

    DataShop* ItemsData() const { return _itemsData; }
    void ItemsData(DataShop* value) { _itemsData = value; }

    void Awake() override;
    void OnDestroy() override;

    void Init(const std::vector<int>& _skillId);
    void Show();
    engine::Routine ShowIE(float delay);

    void CreateBomb(engine::Vec2 pos, int row);
    void CreateThunder(engine::Vec2 pos, int row);
    // Hooks of the shield, rebirth, power and speed skills, called after they acted on their plant.
    void CreateBuffSeld() {}
    void CreateRingRebon() {}
    void BuffAttack() {}
    void BuffSpeek() {}

    void Fields(engine::FieldVisitor& v) override;
    void StateNeeds(engine::ComponentNeeds& needs) const override;

    static constexpr float kShowDelay = 0.2f;

  private:
    void CreateEffect(const char* field, const engine::TemplateRef& prefab, engine::Vec2 pos, int row);
};
