/*
 * Stops game time while the panel is shown and offers a replay button. Init fills in the texts by
 * language and wires the button; ShowPanel and HidePanel switch the time scale between 0 and 1,
 * and Restart hands over to BattleReplay.
 */
#include "ui/BattleStopPanel.h"

#include "engine/Engine.h"
#include "engine/FieldVisitor.h"
#include "engine/Locale.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/BKMusic.h"
#include "ui/BattleReplay.h"

void BattleStopPanel::Fields(engine::FieldVisitor& v) {
    BasePanel::Fields(v);
    v("title", title)("restartBtn", restartBtn)("restartLabel", restartLabel);
}

std::string BattleStopPanel::Pick(const char* chinese, const char* english) const {
    // Without a locale the English text is used.
    return engine().locale && engine().locale->IsChinese() ? chinese : english;
}

void BattleStopPanel::Init() {
    bool zh = engine().locale && engine().locale->IsChinese();
    if (title) title->text = TitleText(zh);
    if (restartLabel) restartLabel->text = Pick("再玩一次", "PLAY AGAIN");
    if (restartBtn)
        restartBtn->onClick.AddListener([this] {
            Restart();
            BKMusic::Play(engine(), "Sounds/Button");
        });
}

void BattleStopPanel::ShowPanel() {
    BasePanel::ShowPanel();
    engine().timeScale = 0;
}

void BattleStopPanel::HidePanel(std::function<void()> cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    // Time runs again as soon as hiding starts, not when `cellBack` runs.
    engine().timeScale = 1;
}

void BattleStopPanel::Restart() {
    engine().timeScale = 1;
    BattleReplay::Begin(engine());
}
