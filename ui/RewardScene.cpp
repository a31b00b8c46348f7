/*
 * Opens the panel its subclass names as soon as the scene starts.
 */
#include "ui/RewardScene.h"

#include "panelkit/UIManager.h"

void RewardScene::Start() { UIManager::ShowPanel(engine(), PanelName()); }
