/*
 * Wires the two buttons of a yes-or-no panel: no hides it by the name given to the constructor,
 * yes hands over to the subclass's Confirmed.
 */
#include "ui/home/ConfirmPanel.h"

#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "panelkit/UIManager.h"
#include "services/BKMusic.h"

void ConfirmPanel::Fields(engine::FieldVisitor& v) {
    BasePanel::Fields(v);
    v("noBtn", noBtn)("yesBtn", yesBtn);
}

void ConfirmPanel::Hide() { UIManager::HidePanel(engine(), panelName_); }

void ConfirmPanel::Init() {
    // The buttons are the panel's own children: their listeners go with it.
    if (noBtn)
        noBtn->onClick.AddListener([this] {
            Hide();
            BKMusic::Play(engine(), "Sounds/Button");
        });
    if (yesBtn)
        yesBtn->onClick.AddListener([this] {
            // The click comes first because Confirmed may hide the panel or end the game.
            BKMusic::Play(engine(), "Sounds/Button");
            Confirmed();
        });
}
