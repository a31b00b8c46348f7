#include "ui/LoadingScene.h"

#include "engine/Engine.h"
#include "ui/LoadPanel.h"
#include "ui/framework/UIManager.h"

void LoadingScene::Start() {
    engine().timeScale = 1;
    for (const char* name : kHideOrder) UIManager::HidePanel(engine(), name);
    LoadPanel* panel = UIManager::ShowPanel<LoadPanel>(engine());
    if (!panel) return;
    // The panel outlives the scene: a scene loaded meanwhile by something else takes the starter along.
    engine::ObjRef self(&gameObject());
    panel->GoMain([this, self] {
        if (self) Loaded();
    });
}
