/*
 * Opens the panel named by the subclass when the scene starts.
 */
#include "ui/RewardScene.h"

#include "ui/framework/UIManager.h"

void RewardScene::Start() { UIManager::ShowPanel(engine(), PanelName()); }
