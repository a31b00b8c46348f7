/*
 * Registers the panel and supplies the grant that adds energy to the profile.
 */
#include "ui/home/FDYPanel.h"

#include "engine/ComponentRegistry.h"
#include "profile/BrawnManager.h"

ENGINE_REGISTER_COMPONENT(FDYPanel)

FDYPanel::Granter FDYPanel::Grant() const {
    return [](engine::Engine& e, int n) { BrawnManager::Instance(e).AddBrawns(n); };
}
