#pragma once
#include <string>

#include "ui/framework/BasePanel.h"

// A short message to the player with an OK button. This first version logs the message it shows.
class MsgPanel : public BasePanel {
public:
    ENGINE_COMPONENT_TYPE(MsgPanel)
    static constexpr const char* kPanelName = "MsgPanel";

    std::string message;
    void SetMessage(std::string text);

    void Fields(engine::FieldVisitor& v) override;
};
