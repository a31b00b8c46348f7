#include "ui/PausePanel.h"

#include "engine/ComponentRegistry.h"
#include "engine/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/BKMusic.h"
#include "ui/framework/UIManager.h"

ENGINE_REGISTER_COMPONENT(PausePanel)

void PausePanel::Fields(engine::FieldVisitor& v) {
    BattleStopPanel::Fields(v);
    v("resumeBtn", resumeBtn)("resumeLabel", resumeLabel);
}

void PausePanel::Init() {
    BattleStopPanel::Init();
    if (resumeLabel) resumeLabel->text = Pick("继续", "RESUME");
    if (resumeBtn)
        resumeBtn->onClick.AddListener([this] {
            Resume();
            BKMusic::Play(engine(), "Sounds/Button");
        });
}

void PausePanel::Resume() { UIManager::HidePanel<PausePanel>(engine()); }
