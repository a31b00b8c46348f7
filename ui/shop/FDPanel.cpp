/*
 * Supplies the grant step of the free-coins offer, which credits the amount as coins.
 */
#include "ui/shop/FDPanel.h"

#include "engine/ComponentRegistry.h"
#include "profile/BrawnManager.h"

ENGINE_REGISTER_COMPONENT(FDPanel)

FDPanel::Granter FDPanel::Grant() const {
    return [](engine::Engine& e, int n) { BrawnManager::Instance(e).AddCoins(n); };
}
