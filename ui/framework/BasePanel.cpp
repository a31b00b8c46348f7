/*
 * Switches the panel's object on and off; an empty callback is skipped.
 */
#include "ui/framework/BasePanel.h"

#include "engine/Object.h"

void BasePanel::ShowPanel() { gameObject().SetActive(true); }

void BasePanel::HidePanel(std::function<void()> cellBack) {
    gameObject().SetActive(false);
    if (cellBack) cellBack();
}
