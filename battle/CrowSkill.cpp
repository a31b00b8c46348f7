/*
 * Keeps one live skill component per engine, reached through Instance, and does two separate jobs.
 * For the slots, Init fills the cards and hides them, and Show reveals them one after another;
 * call Init first, since the reveal walks the skillId list it stores. For the effects, CreateBomb
 * and CreateThunder both go through CreateEffect, which makes the template, hands it its row and
 * activates it.
 */
#include "battle/CrowSkill.h"

#include <string>

#include "battle/SkillItem.h"
#include "data/Catalogues.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "profile/BrawnManager.h"
#include "projectiles/BulletAutoDestroy.h"

ENGINE_REGISTER_COMPONENT(CrowSkill)

namespace {
// The engine's live skill component.
struct CurrentCrowSkill {
    CrowSkill* instance = nullptr;
};
}  // namespace

CrowSkill* CrowSkill::Instance(engine::Engine& engine) {
    return engine.Context<CurrentCrowSkill>().instance;
}

void CrowSkill::Awake() {
    CrowSkill*& current = engine().Context<CurrentCrowSkill>().instance;
    // A second component removes its own whole object and leaves the first one registered.
    if (current && current != this) {
        engine().Destroy(&gameObject());
        return;
    }
    current = this;
    // The catalogue's shop is only the default; data set through ItemsData before Awake stays.
    if (!_itemsData)
        if (Catalogues* catalogues = Catalogues::Shared(engine())) _itemsData = &catalogues->shop;
}

void CrowSkill::OnDestroy() {
    CrowSkill*& current = engine().Context<CurrentCrowSkill>().instance;
    // The test matters for a duplicate destroyed in Awake: its OnDestroy must not clear the first
    // one's registration.
    if (current == this) current = nullptr;
}

void CrowSkill::Init(const std::vector<int>& _skillId) {
    skillId = _skillId;
    for (auto& slot : SkillOj)
        if (slot) slot->SetActive(false);
    for (size_t i = 0; i < skillId.size(); ++i) {
        int k = skillId[i];
        auto* item = i < SkillOj.size() && SkillOj[i] ? SkillOj[i]->GetComponent<SkillItem>() : nullptr;
        // A bad position is skipped without closing the gap, so slot i keeps belonging to
        // skillId[i].
        if (!item || !_itemsData || k < 0 || k >= static_cast<int>(_itemsData->itemsShop.size())) {
            engine::Log("CrowSkill: no slot or no skill for position " + std::to_string(k));
            continue;
        }
        item->SetSkill(_itemsData->itemsShop[static_cast<size_t>(k)],
                       std::to_string(BrawnManager::Instance(engine()).SkillCount(k)));
    }
}

void CrowSkill::Show() {
    StartRoutine(ShowIE(kShowDelay));
}

engine::Routine CrowSkill::ShowIE(float delay) {
    co_await engine::Wait(delay);
    for (size_t i = 0; i < skillId.size(); ++i) {
        // This wait comes on top of the one before the loop: with 0.2 s the slots appear at about
        // 0.4, 0.6 and 0.8 s. A missing slot still uses up its turn.
        co_await engine::Wait(delay);
        if (i < SkillOj.size() && SkillOj[i]) SkillOj[i]->SetActive(true);
    }
}

void CrowSkill::CreateBomb(engine::Vec2 pos, int row) {
    CreateEffect("BombPrefab", BombPrefab, pos, row);
}
void CrowSkill::CreateThunder(engine::Vec2 pos, int row) {
    CreateEffect("ThunderPrefab", ThunderPrefab, pos, row);
}

void CrowSkill::CreateEffect(const char* field, const engine::TemplateRef& prefab, engine::Vec2 pos, int row) {
    engine::Object* effect = engine().Instantiate(prefab, {pos.x, pos.y, 0});
    if (!effect) {
        engine::Log("CrowSkill: the effect \"" + prefab.path() + "\" could not be made");
        return;
    }
    // The row is set before activation. An effect without BulletAutoDestroy gets no row and is
    // passed to CheckMade under its field name, yet is still activated.
    if (auto* carrier = effect->GetComponent<BulletAutoDestroy>()) carrier->SetRowOder(row);
    else engine::ComponentNeeds::CheckMade(*this, field, *effect);
    effect->SetActive(true);
}

void CrowSkill::Fields(engine::FieldVisitor& v) {
    v("SkillOj", SkillOj)("BombPrefab", BombPrefab)("ThunderPrefab", ThunderPrefab)("skillId", skillId);
}

void CrowSkill::StateNeeds(engine::ComponentNeeds& needs) const {
    needs.Needs("BombPrefab", BombPrefab, {"BulletAutoDestroy"}, "the bomb, which strikes by its area rule");
    needs.Needs("ThunderPrefab", ThunderPrefab, {"BulletAutoDestroy"}, "the thunder, which strikes by its area rule");
}
