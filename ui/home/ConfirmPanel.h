#pragma once
#include "engine/Object.h"
#include "panelkit/BasePanel.h"

namespace engine {
class Button;
}

// A yes-or-no question: no closes the panel, yes does what the kind asks (Confirmed). Both click.
class ConfirmPanel : public BasePanel {
public:
    engine::CompRef<engine::Button> noBtn;
    engine::CompRef<engine::Button> yesBtn;

    void Init() override;
    void Fields(engine::FieldVisitor& v) override;

protected:
    // `panelName`: the name the panel is registered and hidden by.
    explicit ConfirmPanel(const char* panelName) : panelName_(panelName) {}
    void Hide();
    // Yes was pressed; its click has been played.
    virtual void Confirmed() = 0;

private:
    const char* panelName_;
};
