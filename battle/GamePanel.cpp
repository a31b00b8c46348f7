#include "battle/GamePanel.h"

#include <algorithm>

#include "battle/GamePlantItem.h"
#include "battle/GameScene.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/Locale.h"
#include "engine/Log.h"
#include "profile/BrawnManager.h"

ENGINE_REGISTER_COMPONENT(GamePanel)

namespace {
std::string Fixed(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4f", static_cast<double>(v));
    return buf;
}
}  // namespace

void GamePanel::Awake() {
    // A template may bring its own slots; a bare panel makes them.
    if (plantSeleted.empty())
        for (int i = 0; i < kPlantSlots; ++i) {
            engine::Object* slot = engine().CreateObject("PlantSlot" + std::to_string(i), &gameObject());
            slot->AddComponent<GamePlantItem>();
            plantSeleted.emplace_back(slot);
        }
    if (magicSeleted.empty())
        for (int i = 0; i < kSkillSlots; ++i)
            magicSeleted.emplace_back(engine().CreateObject("SkillSlot" + std::to_string(i), &gameObject()));
}

void GamePanel::Init() {
    curTime = maxTime;
    bool zh = engine().locale && engine().locale->IsChinese();
    levelText = (zh ? "关卡 " : "LEVEL ") + std::to_string(BrawnManager::Instance(engine()).tempLevelId);
    RefSunNum();
    UpdateBar(1);
}

void GamePanel::ShowPanel() {
    BasePanel::ShowPanel();
    engine::Log("GamePanel shown");
}

void GamePanel::RefSunNum() {
    if (GameScene* scene = GameScene::Instance(engine())) enegyText = std::to_string(scene->sunNumber);
}

void GamePanel::InitSkill(const std::vector<int>& _skillId) {
    skillId = _skillId;
    for (auto& slot : magicSeleted)
        if (slot) slot->SetActive(false);
    skillBarShown = !_skillId.empty();
    for (size_t i = 0; i < _skillId.size() && i < magicSeleted.size(); ++i)
        if (magicSeleted[i]) magicSeleted[i]->SetActive(true);
    std::string ids;
    for (int id : _skillId) ids += (ids.empty() ? "" : ",") + std::to_string(id);
    engine::Log("GamePanel skills [" + ids + "]");
}

void GamePanel::SetMaxTime(float total) {
    maxTime = total;
    curTime = total;
    engine::Log("GamePanel total time " + Fixed(total));
}

void GamePanel::updateTime(float subTime) {
    curTime = std::max(0.0f, curTime - subTime);
    // A level whose entries all wait 0 s has no time to share out: its bar stands empty.
    UpdateBar(maxTime > 0 ? curTime / maxTime : 0);
    engine::Log("GamePanel wave bar " + Fixed(zombieBar));
}

void GamePanel::UpdateBar(float pecent) { zombieBar = pecent; }

void GamePanel::Fields(engine::FieldVisitor& v) {
    v("levelText", levelText)("enegyText", enegyText)("zombieBar", zombieBar)("skillBarShown", skillBarShown)(
        "maxTime", maxTime)("curTime", curTime)("plantSeleted", plantSeleted)("magicSeleted", magicSeleted)(
        "skillId", skillId);
}
