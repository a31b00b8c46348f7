/*
 * Takes one energy point from the BrawnManager profile for a battle and steps the level id kept
 * there.
 */
#include "ui/LevelTicket.h"

#include "profile/BrawnManager.h"
#include "ui/home/BrawnPanel.h"
#include "panelkit/UIManager.h"

bool LevelTicket::Pay(engine::Engine& engine) {
    BrawnManager& profile = BrawnManager::Instance(engine);
    if (profile.Brawns() <= 0) {
        UIManager::ShowPanel<BrawnPanel>(engine);
        return false;
    }
    profile.Brawns(profile.Brawns() - 1);
    return true;
}

void LevelTicket::Advance(engine::Engine& engine) {
    // A reference, so the profile itself changes: from MaxLevel the id goes one past it and then
    // back to 1.
    int& id = BrawnManager::Instance(engine).tempLevelId;
    id += 1;
    if (id > BrawnManager::MaxLevel) id = 1;
}
