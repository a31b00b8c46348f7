#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

class DataLevel;
namespace engine {
class Button;
}

// The older flow's level list "Level": the unlocked levels open and lead to the battle scene "Game"
// with their index stored as the level to play; the back button returns to "Menu".
class LevelManager : public engine::Component {
  public:
    ENGINE_COMPONENT_TYPE(LevelManager)
    static constexpr const char* kBattleScene = "Game";

    static LevelManager* instance(engine::Engine& engine);

    DataLevel* _dataLevel = nullptr;
    std::vector<engine::ObjRef> levelList;
    int maxLevel = 100;
    int unlockLevel = 1;
    int curLevel = 0;
    engine::CompRef<engine::Button> backBtn;

    void ItemClick(int id);
    void BackMenu();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override;
};
