#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/PointerHandlers.h"

// A start button that, released over itself, sends the message "PlayClick" to `MainUI`.
class PlayButton : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
  public:
    ENGINE_COMPONENT_TYPE(PlayButton)
    engine::ObjRef MainUI;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void Fields(engine::FieldVisitor& v) override;
};
