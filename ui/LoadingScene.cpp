#include "ui/LoadingScene.h"

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "ui/LoadPanel.h"
#include "panelkit/UIManager.h"

void LoadingScene::Start() {
    engine().timeScale = 1;
    // Front to back: a result panel goes before the HUD under it, the level select before the home.
    std::vector<std::string> up = UIManager::Registered(engine());
    for (auto it = up.rbegin(); it != up.rend(); ++it)
        if (BasePanel* p = UIManager::Find(engine(), *it); p && !p->PanelTraits().keptAcrossLoads)
            UIManager::HidePanel(engine(), *it);
    LoadPanel* panel = UIManager::ShowPanel<LoadPanel>(engine());
    if (!panel) return;
    // The panel outlives the scene: a scene loaded meanwhile by something else takes the starter along.
    engine::ObjRef self(&gameObject());
    panel->GoMain([this, self] {
        if (self) Loaded();
    });
}
