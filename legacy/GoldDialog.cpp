/*
 * Moves the battle's gold into the shown total one coin at a time, and passes the buttons on to
 * the live GameManager. Init fills both numbers and starts the count, which ends in Counted.
 * Buttons go through Leave, so a subclass can hold them back with Accepts.
 */
#include "legacy/GoldDialog.h"

#include <string>

#include "engine/Animator.h"
#include "engine/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "legacy/GameManager.h"

namespace {

engine::Text* ChildText(engine::Object* parent, size_t index) {
    if (!parent) return nullptr;
    auto& children = parent->transform.children();
    if (index >= children.size()) return nullptr;
    return children[index]->object().GetComponent<engine::Text>();
}

// One coin a frame once the count runs.
constexpr float kCoinStep = 0.001f;

}  // namespace

void GoldDialog::Fields(engine::FieldVisitor& v) {
    v("Logo", Logo)("Content", Content)("hasUp", hasUp)("hasClick", hasClick)("goldDrop", goldDrop)("goldTotal",
                                                                                                   goldTotal);
}

void GoldDialog::Init(int drop, int total) {
    goldDrop = drop;
    goldTotal = total;
    WriteTexts();
    if (hasUp) StartRoutine(updateGoldIE(1));
}

void GoldDialog::WriteTexts() {
    if (auto* t = ChildText(Content.get(), 0)) t->text = std::to_string(goldDrop) + " ";
    if (auto* t = ChildText(Content.get(), 1)) t->text = std::to_string(goldTotal) + " ";
}

// Each run moves one coin and starts the next run, so the sum of both numbers stays the same: 30
// and 500 end as 0 and 530. The run that finds 0 left calls Counted, which also happens when there
// was no gold at all.
engine::Routine GoldDialog::updateGoldIE(float time) {
    co_await engine::WaitRealtime(time);
    if (goldDrop > 0) {
        goldDrop -= 1;
        goldTotal += 1;
        WriteTexts();
        StartRoutine(updateGoldIE(kCoinStep));
    } else {
        Counted();
    }
}

// Callers must stop on false, or a refused click would still change the scene.
bool GoldDialog::Leave() {
    if (!Accepts()) return false;
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->SetBool("show", false);
    return true;
}

void GoldDialog::MenuClick() {
    if (!Leave()) return;
    if (GameManager* manager = GameManager::instance(engine())) manager->Menu();
}

void GoldDialog::ReplayClick() {
    if (!Leave()) return;
    if (GameManager* manager = GameManager::instance(engine())) manager->Replay();
}

void GoldDialog::OnMessage(std::string_view name, int) {
    if (name == "MenuClick") MenuClick();
    else if (name == "ReplayClick") ReplayClick();
}
